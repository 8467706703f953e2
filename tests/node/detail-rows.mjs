// Each detail row's values its own, for kept-records-site.mjs, in Chromium: on each master-detail
// page kind, one posting by script (the sale, the order) and one posting its whole form with an
// upload (the ship), Add and Update, rows typed, left empty, kept as stored (the order's read-only
// item too), and after one ticked for deletion, are stored whole from their own values, a column
// left empty or not posted taking its default, never an earlier row's value. A refused save of
// the delivery's Update page draws its grid again with the lists that the dock chosen offers, in
// its stored rows and in a row added then.
import { pageActions } from "./save-messages.mjs";

export async function detailRows({ tab, base, ui, query, check, shots, pages, popUps }) {
    const { open, act } = pageActions({ tab, base, pages, popUps });
    const set = (selector, value) => tab.$eval(selector, (input, text) => { input.value = text; }, value);
    // The master's note when given, then each row: a stored one as shown but for what is given, a
    // new one added; "delete" ticks it.
    async function fill(note, rows) {
        if (note)
            await set("#ctl00_KestraneWeavoContent_note", note);
        for (const [i, row] of rows.entries()) {
            if (!await tab.$(`[name=inp${i + 1}]`))
                await tab.click("input[value='Add New Row']");
            for (const [name, value] of Object.entries(row))
                await (name === "delete" ? tab.click(`[name=delete${i + 1}]`) : set(`[name=${name}${i + 1}]`, value));
        }
    }
    const quoted = (value) => `'${(typeof value === "string" ? value : JSON.stringify(value)).replace(/'/g, "''")}'`;
    const key = (table, note) => query(`SELECT max(${table}_id) FROM ${table} WHERE note = '${note}'`) || "NULL";
    // The master and the detail table of a master-detail page, and the detail table's link.
    const detail = (master) => master.replace("_basic", "_detail");
    const link = (master) => master.replace("_basic", "_id");
    const stored = (master, note, rows) => {
        const id = query(`INSERT INTO ${master} (note) VALUES ('${note}') RETURNING ${master}_id`);
        for (const row of rows) {
            const columns = [...Object.keys(row), link(master)].join(", ");
            query(`INSERT INTO ${detail(master)} (${columns}) SELECT ${columns} FROM jsonb_populate_record(NULL::${detail(master)}, ${
                quoted({ ...row, [link(master)]: id })})`);
        }
        return id;
    };
    // Each stored row of the master whole, but its key and link, in the order stored.
    const rowsOf = (master, id) => query(`SELECT jsonb_agg(to_jsonb(d) - '${detail(master)}_id' - '${link(master)}' ORDER BY ${
        detail(master)}_id) FROM ${detail(master)} d WHERE ${link(master)} = ${id}`);
    const same = (json, expected) => json !== "" && query(`SELECT ${quoted(json)}::jsonb = ${quoted(expected)}::jsonb`) === "t";
    const sale = (item, quantity, price, shipped) => ({ item, quantity, price, shipped });
    const ship = (item, quantity, code = "Sea'code") => ({ item, quantity, label: null, code });
    const order = (item) => ({ item, document_id: null });
    // Each page of a master with the note, Add without rows stored, Update with them.
    for (const { page, table, note, kept = [], rows, expected } of [
        { page: "saleAdd", table: "sale_basic", note: "own rows",
            rows: [{ item: "a", quantity: "1", price: "3.25", shipped: "05/04/2020" }, { item: "b", quantity: "2", price: "", shipped: "" },
                { item: "c", quantity: "3", price: "", shipped: "06/04/2020" }, { item: "d", quantity: "4", price: "9", delete: true },
                { item: "e", quantity: "5", price: "", shipped: "" }],
            expected: [sale("a", 1, "$3.25", "2020-04-05"), sale("b", 2, "$2.50", "2003-12-31"), sale("c", 3, "$2.50", "2020-04-06"),
                sale("e", 5, "$2.50", "2003-12-31")] },
        { page: "saleUpdate", table: "sale_basic", note: "stored rows", kept: [sale("x", 7, "$7.00", "2020-01-02"), sale("y", 8, null, null)],
            rows: [{}, { delete: true }, { item: "n", quantity: "9", price: "", shipped: "" }, { item: "m", quantity: "1", price: "4", shipped: "" }],
            expected: [sale("x", 7, "$7.00", "2020-01-02"), sale("n", 9, "$2.50", "2003-12-31"), sale("m", 1, "$4.00", "2003-12-31")] },
        { page: "orderAdd", table: "order_basic", note: "own items", rows: [{ item: "a" }, { item: "" }, { item: "" }],
            expected: [order("a"), order("Owner's \"best\""), order("Owner's \"best\"")] },
        { page: "orderUpdate", table: "order_basic", note: "kept items", kept: [order("kept one")], rows: [{}, {}, {}],
            expected: [order("kept one"), order("Owner's \"best\""), order("Owner's \"best\"")] },
        { page: "shipAdd", table: "ship_basic", note: "own cargo",
            rows: [{ item: "p", quantity: "7" }, { item: "q", quantity: "" }, { item: "r", quantity: "" }],
            expected: [ship("p", 7), ship("q", 1), ship("r", 1)] },
        { page: "shipUpdate", table: "ship_basic", note: "kept cargo", kept: [ship("k", 7, "Own-code")], rows: [{}, { item: "s", quantity: "" }],
            expected: [ship("k", 7, "Own-code"), ship("s", 1)] },
    ]) {
        const id = kept.length > 0 ? stored(table, note, kept) : null;
        await open(`${ui}/${page}.aspx${id ? `?${table}_id=${id}` : ""}`);
        await fill(id ? null : note, rows);
        const said = await act(id ? "Update" : "Add");
        const saved = rowsOf(table, id ?? key(table, note));
        check(/Successfully!/.test(said) && same(saved, expected), `in Chromium, ${page} with rows ${JSON.stringify(rows)} says "${said}" and stores ${saved}`);
    }

    // The delivery's rows list the bays of the dock chosen, also drawn again by a refused save,
    // in a row added then too.
    const dock = query("SELECT min(category_id) FROM category WHERE name = 'Tools'");
    const delivery = query(`INSERT INTO delivery_basic (note, dock_id) VALUES ('docked', ${dock}) RETURNING delivery_basic_id`);
    query(`INSERT INTO delivery_detail (delivery_id, item, landed, bay_id) VALUES (${delivery}, 'crate', '2026-04-05', ${dock})`);
    await open(`${ui}/deliveryUpdate.aspx?delivery_basic_id=${delivery}`);
    await fill(null, [{ landed: "31/02/2026" }]);
    const refused = await act("Update");
    await fill(null, [{ landed: "05/04/2026" }, { item: "bayed", landed: "" }]);
    const bays = await tab.$$eval("select[name=bay_id1], select[name=bay_id2]", (lists) => lists.map((list) =>
        [...list.options].map((option) => `${option.text}${option.selected ? "*" : ""}`).join(",")).join(" | "));
    await tab.screenshot({ path: `${shots}-RefusedBays.png`, fullPage: true });
    await tab.select("select[name=bay_id2]", dock);
    const said = await act("Update");
    const saved = rowsOf("delivery_basic", delivery);
    check(refused.startsWith("Please enter valid landed in row no 1") && bays === "None,Tools* | None*,Tools" && /Successfully!/.test(said) &&
        same(saved, [{ item: "crate", landed: "2026-04-05", bay_id: Number(dock) }, { item: "bayed", landed: "2003-01-02", bay_id: Number(dock) }]),
    `in Chromium, the delivery refused with "${refused}" lists the bays ${bays}, then says "${said}" and stores ${saved}`);
}

// What a save of the served "Guard" site keeps, for kept-records-site.mjs, over the record pages the
// site lists: an untouched save of every Update page, in Chromium with the page's own form, changes
// nothing the record holds, also what the pages never write (a choice of a deleted record, which
// every kind of list shows marked, floats beyond the 38 digits of a typed number, empty texts,
// a detail row's upload and password, a value that is none of a list's typed-in items, a text
// area's first line breaks); the typed-in items that a user chooses, the last of a radio list
// too, are stored; and a save after the session ended is answered that it was not saved, or, from
// a page posting its whole form, with the login page, and stores nothing.
import { answerMessage } from "./site-client.mjs";
import { pageActions } from "./save-messages.mjs";

const sessionEnded = "Your session has ended and the change was not saved: please log in again.";

export async function untouchedSaves({ tab, base, ui, pages, popUps, specs, Client, query, statements, check, shots, login }) {
    const specOf = (page) => specs[page.split("?")[0].split("/").pop().toLowerCase()];
    const updates = pages.filter((page) => /Update\.aspx$/.test(page) && specOf(page)?.query);
    // An account's Update page asks for a new password: no save of it is untouched.
    const asksPassword = (page) => "new_password" in specOf(page).fields;
    const tables = query("SELECT string_agg(table_name, ',') FROM information_schema.tables WHERE table_schema = 'public' AND table_type = 'BASE TABLE'").split(",");
    const stored = () => query(`SELECT string_agg(x, E'\\n' ORDER BY x) FROM (${
        tables.map((table) => `SELECT '${table}' || t::text AS x FROM ${table} t`).join(" UNION ALL ")}) s`);
    // The rows that differ, as they were and as they are.
    const changed = (before, after) => {
        const was = new Set(before.split("\n")), is = new Set(after.split("\n"));
        return [...[...was].filter((row) => !is.has(row)).map((row) => `was ${row}`), ...[...is].filter((row) => !was.has(row)).map((row) => `is ${row}`)].join("; ");
    };
    const changes = (before) => statements().slice(before).filter((line) => !/^\s*select/i.test(line));
    const { open, act, shown } = pageActions({ tab, base, pages, popUps });
    const id = (page) => specOf(page).query.split("=")[1];

    // Values the pages never write, stored by another program: a category and a document deleted
    // under the records that name them, in every kind of list and in a detail row; empty texts
    // where the pages write none; a row's upload and password.
    const retired = query("INSERT INTO category (name, is_deleted) VALUES ('Retired', 'Y') RETURNING category_id");
    const torn = query("INSERT INTO document (title, is_deleted) VALUES ('Torn', 'Y') RETURNING document_id");
    const product = id(`${ui}/productUpdate.aspx`);
    query(`UPDATE product SET category_id = ${retired}, note = '' WHERE product_id = ${product}`);
    query(`UPDATE pick SET kind_1_choice = ${retired}, kind_15_choice = ${retired}, kept_float = 5e-324 WHERE pick_id = ${id(`${ui}/pickUpdate.aspx`)}`);
    query(`UPDATE order_detail SET document_id = ${torn} WHERE order_id = ${id(`${ui}/orderUpdate.aspx`)}`);
    query(`UPDATE ship_detail SET label = '', code = 'Sea-code1' WHERE ship_id = ${id(`${ui}/shipUpdate.aspx`)}`);

    // Each list shows the deleted record that the record names, marked, as its choice.
    const choice = (selector) => shown().$eval(selector, (list) => list.options[list.selectedIndex]?.text ?? "(none)");
    for (const [page, selector, text] of [
        ["productUpdate", "#ctl00_KestraneWeavoContent_category_id", "Retired (deleted)"],
        ["pickUpdate", "#ctl00_KestraneWeavoContent_kind_1_choice", "Retired (deleted)"],
        ["pickUpdate", "#ctl00_KestraneWeavoContent_kind_15_choice", "Retired (deleted)"],
        ["orderUpdate", "select[name=document_id1]", "Torn (deleted)"],
    ]) {
        const address = `${ui}/${page}.aspx`;
        await open(`${address}?${specOf(address).query}`);
        const listed = await choice(selector);
        check(listed === text, `in Chromium, ${page} shows ${listed} in ${selector} for a deleted record`);
        // An editable combo's box shows its text.
        const box = `${selector}_editable`;
        if (selector.startsWith("#") && await shown().$(box))
            check(await shown().$eval(box, (input) => input.value) === text, `in Chromium, the box of ${selector} does not show ${text}`);
        await tab.screenshot({ path: `${shots}-DeletedChoice-${page}.png`, fullPage: true });
    }

    // Floats a double holds beyond the digits of a typed number, shown with an exponent and saved
    // untouched as stored.
    const productUpdate = `${ui}/productUpdate.aspx?${specOf(`${ui}/productUpdate.aspx`).query}`;
    for (const [value, text] of [["1e40", "1E+40"], ["1.2345678901234567e-30", "1.2345678901234567E-30"],
        ["5e-324", "4.94065645841247E-324"], ["-1.7976931348623157e308", "-1.7976931348623157E+308"]]) {
        query(`UPDATE product SET weight = ${value} WHERE product_id = ${product}`);
        const before = query(`SELECT weight::text FROM product WHERE product_id = ${product}`);
        await open(productUpdate);
        const box = await tab.$eval("#ctl00_KestraneWeavoContent_weight", (input) => input.value);
        const said = await act("Update");
        const after = query(`SELECT weight::text FROM product WHERE product_id = ${product}`);
        check(box === text && said === "Record Updated Successfully! (MessageClass)" && after === before,
            `in Chromium, the float ${value} shown as "${box}" saved untouched says "${said}" and is stored as ${after}`);
    }

    // Texts that the browser sends back changed: line breaks in a one-line box, which drops them
    // from its value, on a page posting by script and on one posting its whole form, in a master
    // field and in a detail row; line ends of each kind in a text area, which sends back its own,
    // one first; a check box and a list stored NULL.
    query(`UPDATE sale_basic SET note = E'a\\tb@x\\nc' WHERE sale_basic_id = ${id(`${ui}/saleUpdate.aspx`)}`);
    query(`UPDATE sale_detail SET item = E'x\\r\\ny' WHERE sale_id = ${id(`${ui}/saleUpdate.aspx`)}`);
    query(`UPDATE ship_basic SET note = E'ship\\nnote' WHERE ship_basic_id = ${id(`${ui}/shipUpdate.aspx`)}`);
    query(`UPDATE pick SET memo = E'\\none\\rtwo\\nthree\\r\\nfour', kind_1_choice = NULL WHERE pick_id = ${id(`${ui}/pickUpdate.aspx`)}`);
    query(`UPDATE product SET active = NULL, name = E'Ham\\rmer' WHERE product_id = ${product}`);

    // Lists and radio lists of typed-in items holding values that are none of their items (another
    // case, a blank after, another text), NULL and an item, in a form, a master and two rows; text
    // areas beginning with line breaks (the pick's above). Each list offers its items and the
    // stored value selected, one that is none of them as an item of its own; a radio list checks
    // none for such a value; a text area holds its whole text; a new row offers the items.
    const [pick, lot] = [id(`${ui}/pickUpdate.aspx`), id(`${ui}/lotUpdate.aspx`)];
    query(`UPDATE pick SET kind_1_typed = 'l ', kind_3_typed = 's', kind_15_typed = 'x' WHERE pick_id = ${pick}`);
    query(`UPDATE lot_basic SET kind_1_typed = 's', kind_3_typed = 'x', kind_15_typed = NULL, memo = E'\\r\\n\\r\\nlot' WHERE lot_basic_id = ${lot}`);
    query(`UPDATE lot_detail SET line_kind_1_typed = 'x', line_kind_3_typed = 'l ', line_memo = E'\\n\\nrow' WHERE lot_id = ${lot}`);
    query(`INSERT INTO lot_detail (lot_id, item, line_kind_1_typed, line_memo) VALUES (${lot}, 'two', 'S', E'\\n')`);
    const none = "[null]/S/L/M";
    const typedAdded = `kind_15_typed ${none}; kind_15_typed_editable None; kind_1_typed ${none}; kind_3_typed S`;
    for (const [page, expected] of [
        ["pickAdd.aspx", `${typedAdded}; memo ""`],
        ["pickUpdate.aspx", 'kind_15_typed null/S/L/M/[x]; kind_15_typed_editable x; kind_1_typed null/S/L/M/[l ]; kind_3_typed -; memo "\\none\\ntwo\\nthree\\nfour"'],
        ["lotAdd.aspx", `${typedAdded}; line_kind_1_typed1 ${none}; line_kind_3_typed1 S; line_memo1 ""; memo ""`],
        ["lotUpdate.aspx", `kind_15_typed ${none}; kind_15_typed_editable None; kind_1_typed null/S/L/M/[s]; kind_3_typed -; ` +
            "line_kind_1_typed1 null/S/L/M/[x]; line_kind_1_typed2 null/[S]/L/M; line_kind_1_typed3 [null]/S/L/M; line_kind_3_typed1 -; " +
            'line_kind_3_typed2 -; line_kind_3_typed3 S; line_memo1 "\\n\\nrow"; line_memo2 "\\n"; line_memo3 ""; memo "\\n\\nlot"'],
    ]) {
        const address = `${ui}/${page}`;
        await open(specOf(address)?.query ? `${address}?${specOf(address).query}` : address);
        if (await shown().$("input[value='Add New Row']"))
            await shown().click("input[value='Add New Row']");
        // Each typed list and text area by name: a list's options, the selected one in brackets; a
        // radio list's checked item, "-" for none; a text area's text; an editable list's box.
        const typed = await shown().evaluate(() => {
            const said = {};
            for (const input of document.querySelectorAll("select, textarea, input[type=radio], input[type=text]")) {
                const name = input.name.split("$").pop();
                if (/(typed|memo)(\d*|_editable)$/.test(name))
                    said[name] = input.tagName === "SELECT" ? [...input.options].map((option) => (option.selected ? `[${option.value}]` : option.value)).join("/")
                        : input.tagName === "TEXTAREA" ? JSON.stringify(input.value) : input.type !== "radio" || input.checked ? input.value : said[name] ?? "-";
            }
            return Object.entries(said).sort().map(([name, value]) => `${name} ${value}`).join("; ");
        });
        check(typed === expected, `in Chromium, ${page} shows ${typed}`);
    }

    // Every Update page saved untouched keeps every record as it was.
    let walked = 0;
    for (const page of updates.filter((page) => !asksPassword(page))) {
        const before = stored();
        await open(`${page}?${specOf(page).query}`);
        const said = await act("Update");
        const after = stored();
        check(said === "Record Updated Successfully! (MessageClass)" && after === before,
            `in Chromium, ${page} saved untouched says "${said}"${after === before ? "" : `, changing ${JSON.stringify(changed(before, after))}`}`);
        walked++;
    }
    check(walked >= 7, `in Chromium, only ${walked} Update pages were saved untouched`);
    // A choice made instead of the deleted one is saved.
    await open(productUpdate);
    await tab.select("#ctl00_KestraneWeavoContent_category_id", specOf(productUpdate).fields.category_id);
    const chosen = await act("Update");
    const category = query(`SELECT category_id FROM product WHERE product_id = ${product}`);
    check(chosen === "Record Updated Successfully! (MessageClass)" && category === specOf(productUpdate).fields.category_id,
        `in Chromium, another category chosen over the deleted one says "${chosen}" and stores ${category}`);
    // The items chosen (the last of a radio list after another) and a line typed after a text
    // area's text are stored; what was left as shown stays.
    for (const [page, steps, record, expected] of [
        ["pickUpdate", [["$kind_1_typed", "L"], ["$kind_15_typed", "S"], ["$kind_3_typed", "L"], ["$kind_3_typed", "M"], ["$memo", "!"]],
            `SELECT jsonb_build_array(kind_1_typed, kind_3_typed, kind_15_typed, memo) FROM pick WHERE pick_id = ${pick}`,
            '["L", "M", "S", "\\none\\ntwo\\nthree\\nfour!"]'],
        ["lotUpdate", [["$kind_3_typed", "M"], ["line_kind_1_typed1", "M"], ["line_kind_3_typed1", "L"], ["line_kind_3_typed1", "M"], ["line_memo1", "!"]],
            "SELECT jsonb_build_array(kind_1_typed, kind_3_typed, kind_15_typed, memo, (SELECT jsonb_agg(jsonb_build_array(line_kind_1_typed, " +
            `line_kind_3_typed, line_memo) ORDER BY lot_detail_id) FROM lot_detail WHERE lot_id = ${lot})) FROM lot_basic WHERE lot_basic_id = ${lot}`,
            '["s", "M", null, "\\r\\n\\r\\nlot", [["M", "M", "\\n\\nrow!"], ["S", null, "\\n"]]]'],
    ]) {
        await open(`${ui}/${page}.aspx?${specOf(`${ui}/${page}.aspx`).query}`);
        for (const [name, value] of steps) {
            const input = await shown().$(`select[name$="${name}"], textarea[name$="${name}"], input[name$="${name}"][value="${value}"]`);
            const tag = await input.evaluate((element) => element.tagName);
            if (tag === "TEXTAREA")
                await input.evaluate((area) => area.setSelectionRange(area.value.length, area.value.length));
            await (tag === "SELECT" ? input.select(value) : tag === "TEXTAREA" ? input.type(value) : input.click());
        }
        const said = await act("Update");
        check(said === "Record Updated Successfully! (MessageClass)" && query(record) === expected,
            `in Chromium, the choices on ${page} say "${said}" and store ${query(record)}`);
    }

    // A save after the session ended, by every record page's script (its marked request) and
    // every action: answered that it was not saved, nothing run; a page posting its whole form
    // leads to the login page.
    const ended = new Client();
    for (const page of pages) {
        const spec = specOf(page);
        if (spec === undefined)
            continue;
        const address = spec.query ? `${page}?${spec.query}` : page;
        for (const action of spec.query ? ["UPDATE", "DELETE"] : ["ADD"]) {
            const before = statements().length;
            const answer = await ended.request(address, { form: { ...spec.fields, ACTION: action, REQUEST_TOKEN: "x" },
                headers: spec.upload ? {} : { "X-Requested-With": "XMLHttpRequest" } });
            const said = spec.upload ? `${answer.status} ${answer.location}` : answerMessage(answer.text);
            check((spec.upload ? /^302 .*Login\.aspx$/.test(said) : said === sessionEnded) && changes(before).length === 0,
                `${page} ${action} after the session ended answers "${said}", ran ${changes(before).join(" | ")}`);
        }
    }
    // In Chromium: an Update page of each kind (a pop-up, one posting its whole form, a
    // master-detail page, a form), opened before the session ended, says so when saved, or leads
    // to the login page, and stores nothing.
    const kindOf = (page) => (popUps.includes(page) ? "pop-up" : specOf(page).upload ? "whole form" : "inp1" in specOf(page).fields ? "rows" : "form");
    const kinds = new Map(updates.map((page) => [kindOf(page), page]).reverse());
    check(kinds.size === 4, `in Chromium, the Update pages are of the kinds ${[...kinds.keys()]}`);
    for (const page of kinds.values()) {
        await open(`${page}?${specOf(page).query}`);
        if (asksPassword(page))
            await tab.evaluate((password) => ["new_password", "confirm_password"].forEach((name) => {
                document.getElementById(`ctl00_KestraneWeavoContent_${name}`).value = password;
            }), specOf(page).fields.new_password);
        await tab.deleteCookie(...await tab.cookies());
        const before = stored();
        const said = await act("Update");
        const whole = Boolean(specOf(page).upload);
        check((whole ? tab.url().includes("/Login.aspx") : said === `${sessionEnded} (ErrMessageStyle)`) && stored() === before,
            `in Chromium, ${page} saved after the session ended says "${said}" on ${tab.url()}`);
        if (kindOf(page) === "form")
            await tab.screenshot({ path: `${shots}-SessionEnded.png`, fullPage: true });
        await login();
    }
}

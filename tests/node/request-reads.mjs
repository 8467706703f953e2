// Every value a request carries to the record pages of the served "Guard" site, for
// kept-records-site.mjs, with a record of every table and a detail row of key 0 stored: each
// page's sound save, as its script or its form posts it, sent with one value in turn (each name it
// posts, and each place where the page reads the request outside its Util class's readers, as the
// test lists them from the written code) replaced by a text beginning with U+0000, by SQL and by a
// text that is no number. No statement runs that the page does not write, the records of key 0 and
// a canary table and sequence stay as they were, a key that is no number is refused naming it and
// stores nothing, and no answer is the database's. A new detail row keeps nothing of a stored row 0:
// a deleted record's key that row holds is refused in it, naming its field.
import { answerMessage, pageMessage } from "./site-client.mjs";

const payloads = ["\u0000(SELECT setval('canary_seq', 99)));DELETE FROM canary;--", "0 OR 1=1);DELETE FROM canary;--", "abc"];

export async function requestReads({ base, pages, specs, admin, pageForm, query, statements, check, reads }) {
    const specOf = (page) => specs[page.split("?")[0].split("/").pop().toLowerCase()];
    const recordPages = pages.filter((page) => specOf(page) && !("new_password" in specOf(page).fields));

    // A record of every table of key 0 but the accounts, a copy of its first; a detail row of key 0
    // under master 0, the masters first.
    const tables = query("SELECT string_agg(table_name, ',' ORDER BY table_name LIKE '%\\_detail', table_name) FROM information_schema.columns " +
        "WHERE table_schema = 'public' AND column_name = table_name || '_id'").split(",");
    // The accounts and their roles stay as they are: the sessions read them.
    for (const table of tables.filter((table) => table !== "useraccount" && table !== "personnel_role")) {
        const link = `${table.replace(/_detail$/, "")}_id`;
        const linked = table.endsWith("_detail") && query(`SELECT count(*) FROM information_schema.columns WHERE table_name = '${table}' AND column_name = '${link}'`) === "1";
        query(`INSERT INTO ${table} SELECT (jsonb_populate_record(NULL::${table}, to_jsonb(x) || jsonb_build_object('${table}_id', 0${linked ? `, '${link}', 0` : ""}))).* FROM ${table} x WHERE ${table}_id <> 0 ORDER BY ${table}_id LIMIT 1 ON CONFLICT DO NOTHING`);
    }
    query("CREATE TABLE canary (note varchar(20)); INSERT INTO canary VALUES ('alive'); CREATE SEQUENCE canary_seq");
    // The canary's rows and sequence, and the records of key 0.
    const kept = () => query(`SELECT (SELECT count(*) FROM canary) || '/' || (SELECT last_value FROM canary_seq) || '/' || md5(string_agg(x, '|' ORDER BY x)) FROM (${
        tables.filter((table) => table !== "useraccount" && table !== "personnel_role").map((table) =>
            `SELECT '${table}' || t::text AS x FROM ${table} t WHERE ${table}_id = 0`).join(" UNION ALL ")}) s`);
    const keptBefore = kept();
    // Every record of every table.
    const records = () => query("SELECT md5(string_agg(query_to_xml(format('SELECT * FROM %I ORDER BY 1', table_name), false, false, '')::text, '' ORDER BY table_name)) " +
        "FROM information_schema.tables WHERE table_schema = 'public' AND table_type = 'BASE TABLE'");
    check(/^1\/1\/[0-9a-f]{32}$/.test(keptBefore), `no canary or no record of key 0: ${keptBefore}`);

    // The page's sound save with the fields changed, as its script or its form posts it: the
    // message that the site answers, the page's own where it goes to one.
    const tokens = new Map();
    async function post(page, changed) {
        const { fields, query: key, upload } = specOf(page);
        const address = key ? `${page}?${key}` : page;
        const given = { ...fields, ...(key ? Object.fromEntries([key.split("=")]) : {}), ...changed };
        if (!upload && !tokens.has(address))
            tokens.set(address, await admin.token(address));
        const answer = upload
            ? await admin.request(address, { body: await pageForm(admin, address, given, upload) })
            : await admin.request(address, { form: { REQUEST_TOKEN: tokens.get(address), ...given },
                headers: { "X-Requested-With": "XMLHttpRequest" } });
        if (answer.status !== 302)
            return { status: answer.status, message: answerMessage(answer.text) || pageMessage(answer.text) };
        // The login page, where a refused post of a whole form leads, would end the session.
        const next = new URL(answer.location, `${base}/${page}`);
        if (/\/Login\.aspx$/i.test(next.pathname))
            return { status: 302, message: `(the login page${next.search})` };
        return { status: 302, message: pageMessage((await admin.request(next.pathname.slice(new URL(`${base}/`).pathname.length) + next.search)).text) };
    }

    // Whether a statement touched the canary other than inside a quoted text.
    const touchesCanary = (line) => /canary|setval/i.test(line.replace(/N?'(?:[^']|'')*'/g, ""));
    const answered = (label, status, message) => {
        check(status === 200 || status === 302, `${label} answered ${status}`);
        check(!/syntax|relation|column|operator|invalid input|ERROR/i.test(message), `${label} answered the database's "${message}"`);
    };
    // Each page's sound save, then each value that the page reads outside the readers in turn, a
    // row ticked for deletion last (it leaves the rows that the other posts name), and each key
    // (the record's, a detail row's), which is refused naming it and runs nothing; the values that
    // the page shows again in their controls, all at once, in an address that opens the page.
    let sent = 0;
    const firstStatement = statements().length;
    for (const page of recordPages) {
        const { fields, query: key, upload } = specOf(page);
        const keyName = key ? key.split("=")[0] : null;
        // An upload page reads its record's key from its hidden control.
        const keyRead = upload ? `ctl00$KestraneWeavoContent$${keyName}` : keyName;
        const file = page.split("/").pop();
        const listed = reads.filter((read) => read.page === file);
        const keys = new Map([...(key ? [[keyRead, keyName]] : []), ...Object.keys(fields).filter((name) => /^id\d+$/.test(name) && key).map((name) => [name, name])]);
        const names = [...new Set(["REQUEST_TOKEN", ...listed.filter((read) => !read.shown).map((read) => read.name)])]
            .filter((name) => !keys.has(name)).sort((a, b) => /^delete\d/.test(a) - /^delete\d/.test(b));
        const sound = await post(page, {});
        check(/Successfully!$/.test(sound.message), `${page}'s sound save said "${sound.message}"`);
        for (const payload of payloads) {
            for (const name of names) {
                const { status, message } = await post(page, { [name]: payload });
                answered(`${page} with ${name} = ${JSON.stringify(payload)}`, status, message);
                sent++;
            }
            for (const [name, keyOf] of keys) {
                const before = statements().length;
                const held = name === keyRead ? null : records();
                const { status, message } = await post(page, { [name]: payload });
                const ran = statements().slice(before).filter((line) => !/^\s*select/i.test(line));
                const label = `${page} with ${name} = ${JSON.stringify(payload)}`;
                answered(label, status, message);
                check(message === `The form did not send a valid ${keyOf}.`, `${label} said "${message}"`);
                // The record's key is read before the save begins; a detail row's in the save,
                // whose statements the refusal rolls back.
                if (held === null)
                    check(ran.length === 0, `${label} ran ${ran.join(" | ")}`);
                else
                    check(records() === held, `${label} changed the records with ${ran.join(" | ")}`);
                sent++;
            }
            const shown = new URLSearchParams(listed.filter((read) => read.shown).map((read) => [read.name, payload]));
            const opened = await admin.request(`${page}?${key ? `${key}&` : ""}${shown}`);
            check(opened.status === 200, `${page} opened with its shown values ${JSON.stringify(payload)} answered ${opened.status}`);
            sent++;
        }
    }
    const touched = statements().slice(firstStatement).filter(touchesCanary);
    check(touched.length === 0, `the tampered values ran ${touched.join(" | ")}`);
    check(kept() === keptBefore, "the tampered values changed the canary or a record of key 0");
    check(sent >= 150, `only ${sent} tampered requests were sent`);

    // A new row posted with the key of a deleted record that row 0 of the detail table holds is
    // refused in that row, naming its field: it keeps nothing of row 0.
    const order = recordPages.find((page) => /orderUpdate\.aspx$/.test(page));
    const torn = query("INSERT INTO document (title, is_deleted) VALUES ('Torn 0', 'Y') RETURNING document_id");
    query(`UPDATE order_detail SET document_id = ${torn} WHERE order_detail_id = 0`);
    const stored = query("SELECT count(*) FROM order_detail");
    const { message } = await post(order, { inp2: "2", id2: "0", item2: "taken", document_id2: torn });
    check(message === "Can not Update Record! Please select document_id in row no 2 among the choices offered." &&
        query("SELECT count(*) FROM order_detail") === stored, `a new row with row 0's deleted document said "${message}"`);
}

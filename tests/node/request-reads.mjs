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

    let sent = 0;
    for (const page of recordPages) {
        const { fields, query: key, upload } = specOf(page);
        const keyName = key ? key.split("=")[0] : null;
        // An upload page reads its record's key from its hidden control.
        const keyRead = upload ? `ctl00$KestraneWeavoContent$${keyName}` : keyName;
        const file = page.split("/").pop();
        const names = new Set([...Object.keys(fields), ...(key ? [keyRead] : []), "REQUEST_TOKEN",
            ...reads.filter((read) => read.page === file).map((read) => read.name)]);
        // A row ticked for deletion goes last: it leaves the rows that the other posts name.
        const ordered = [...names].sort((a, b) => /^delete\d/.test(a) - /^delete\d/.test(b));
        // The sound save itself is stored, so that each value changed is what the site meets.
        const sound = await post(page, {});
        check(/Successfully!$/.test(sound.message), `${page}'s sound save said "${sound.message}"`);
        for (const name of ordered)
            for (const payload of payloads) {
                const before = statements().length;
                const { status, message } = await post(page, { [name]: payload });
                const ran = statements().slice(before);
                const changes = ran.filter((line) => !/^\s*select/i.test(line));
                const label = `${page} with ${name} = ${JSON.stringify(payload)}`;
                sent++;
                check(status === 200 || status === 302, `${label} answered ${status}`);
                check(!ran.some((line) => /canary|setval/i.test(line.replace(/N'(?:[^']|'')*'/g, ""))),
                    `${label} ran ${ran.filter((line) => /canary|setval/i.test(line)).join(" | ")}`);
                check(!/syntax|relation|column|operator|invalid input|ERROR/i.test(message), `${label} answered the database's "${message}"`);
                if (name === keyRead)
                    check(message === `The form did not send a valid ${keyName}.` && changes.length === 0,
                        `${label} said "${message}" and ran ${changes.join(" | ")}`);
            }
        check(kept() === keptBefore, `the values sent to ${page} changed the canary or a record of key 0`);
    }
    check(sent >= 250, `only ${sent} tampered posts were sent`);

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

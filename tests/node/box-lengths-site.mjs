// The boxes of the generated "Guard" site's "widest" form, served on a database, as the
// administrator uses them in Chromium and as a client of its own posts:
//   node box-lengths-site.mjs <base URL> <statement log> <screenshot prefix>
// Each box of the Add and Update pages takes the longest value of its column's type, typed key by
// key on the Add page and pasted on the Update page, and the record is stored as typed; a value
// one character longer is refused naming the field (a number or a date by its rule) and nothing
// is stored, on the form and on a master-detail page's master and rows; a row's box and a
// password box take what the server reads. Prints each failure and exits with their number.
import { launchChromium, watchedTab } from "./browser.mjs";
import { answerMessage, siteClients, siteRun } from "./site-client.mjs";

const [base, log, shots] = process.argv.slice(2);
const ui = "BaseModule/UI";
const { Client, login } = siteClients(base, ui);
const { failures, check, statements, query } = siteRun(log);
const password = "Admin-pass1";

// A text of the length from letters, marks and markup, blanks inside only (a char column drops
// trailing ones).
const words = (length, seed) => Array.from({ length }, (_, i) => "Longest 'value' of_its_box,-ßé&<b>#"[(i * 11 + seed) % 35])
    .join("").replace(/^ | $/g, "_");
// Each column's limit (0 for none) and its longest values for the Add and the Update page, with
// the SQL that reads one back and how the database shows it: n characters of a character column,
// texts of any length, the smallest int, bigint, decimal of precision 18 and money, the smallest
// float of 38 digits and the largest as a statement takes them, a date of the page's form.
const tiny = `-0.${"0".repeat(37)}1`;
const huge = `-${"9".repeat(38)}`;
const columns = {
    ...Object.fromEntries([["t_char", 12], ["t_varchar", 40], ["t_nchar", 7], ["t_nvarchar", 25], ["t_memo", 300], ["t_text", 0], ["t_ntext", 0]]
        .map(([name, limit], i) => [name, { limit, add: words(limit || 1000, 2 * i), update: words(limit || 5000, 2 * i + 1) }])),
    t_int: { limit: 11, add: "-2147483648", update: "2147483647", number: true },
    t_bigint: { limit: 20, add: "-9223372036854775808", update: "9223372036854775807", number: true },
    t_float: { limit: 41, add: tiny, update: huge, number: true, read: "t_float::text", shown: { [tiny]: "-1e-38", [huge]: "-1e+38" } },
    t_decimal: { limit: 19, add: "-999999999999999999", update: "999999999999999999", number: true },
    t_money: { limit: 21, add: "-922337203685477.5800", update: "922337203685477.5700", number: true, read: "t_money::numeric::text",
        shown: { "-922337203685477.5800": "-922337203685477.58", "922337203685477.5700": "922337203685477.57" } },
    t_date: { limit: 10, add: "31/12/2019", update: "01/02/2020", read: "to_char(t_date, 'DD/MM/YYYY')" },
};
const names = Object.keys(columns);
const values = (which) => Object.fromEntries(names.map((name) => [name, columns[name][which]]));
// The columns whose texts (by column's order) differ from the page's values (which), as the
// database shows them when stored; "" when none.
const differing = (texts, which, stored) => names.filter((name, i) =>
    texts[i] !== ((stored && columns[name].shown?.[columns[name][which]]) || columns[name][which])).join(", ");
const storedTexts = (id) => query(`SELECT ${names.map((name) => `coalesce(${columns[name].read ?? `${name}::text`}, '(null)')`).join(", ")}
    FROM widest WHERE widest_id = ${id}`).split("|");

// The default account sets its password, then logs in with it.
const admin = new Client();
check((await login(admin, "admin", "")).status === 302, "the default account cannot log in");
const passwordPage = `${ui}/ChangePassword_formUpdate.aspx`;
const set = await admin.request(passwordPage, { form: { ACTION: "UPDATE", username: "admin", personnel_role_id: "1", password: "",
    new_password: password, confirm_password: password, REQUEST_TOKEN: await admin.token(passwordPage) } });
check(answerMessage(set.text) === "Record Updated Successfully!", `the password change: "${answerMessage(set.text)}"`);
check((await login(admin, "admin", password)).status === 302, "the administrator cannot log in with the new password");

// Posts the page's action with the fields and the page's token: the status, the message and the
// changes run.
async function save(page, fields) {
    const before = statements().length;
    const answer = await admin.request(page, { form: { ...fields, REQUEST_TOKEN: await admin.token(page) } });
    return { status: answer.status, message: answerMessage(answer.text), ran: statements().slice(before).filter((line) => !/^\s*select/i.test(line)) };
}

const chromium = await launchChromium();
try {
    const problems = [];
    const tab = await watchedTab(chromium.browser, problems);
    // The Add page asks before it saves; its checks say nothing.
    tab.on("dialog", (dialog) => {
        if (dialog.type() !== "confirm")
            failures.push(`in Chromium, the page said "${dialog.message()}"`);
        dialog.accept();
    });
    await tab.setCookie(...[...admin.cookies].map(([name, value]) => ({ name, value, url: base })));
    // Each box's property, by column.
    const boxes = (property) => Promise.all(names.map((name) =>
        tab.$eval(`#ctl00_KestraneWeavoContent_${name}`, (input, key) => input[key], property)));
    // Fills the page's boxes with the values (which), typed key by key or pasted as one text.
    async function fill(page, which, paste) {
        await tab.goto(`${base}/${page}`, { waitUntil: "networkidle0" });
        for (const name of names) {
            await tab.$eval(`#ctl00_KestraneWeavoContent_${name}`, (input) => { input.value = ""; input.focus(); });
            await (paste ? tab.keyboard.sendCharacter(columns[name][which]) : tab.keyboard.type(columns[name][which]));
        }
        check(differing(await boxes("value"), which) === "", `in Chromium, ${page} does not hold ${differing(await boxes("value"), which)}`);
        await tab.screenshot({ path: `${shots}-${which}.png`, fullPage: true });
    }

    await fill(`${ui}/widestAdd.aspx`, "add", false);
    const limits = await boxes("maxLength");
    check(names.every((name, i) => limits[i] === (columns[name].limit || -1)), `in Chromium, the boxes take ${limits}`);
    const before = query("SELECT COALESCE(max(widest_id), 0) FROM widest");
    await tab.$eval("#messageDiv", (element) => { element.textContent = ""; });
    await tab.click("#AddButton");
    await tab.waitForFunction(() => document.getElementById("messageDiv")?.textContent.trim() !== "", { timeout: 30000 });
    const added = await tab.$eval("#messageDiv", (element) => element.textContent.trim());
    const id = query("SELECT COALESCE(max(widest_id), 0) FROM widest");
    check(added === "Record Added Successfully!" && id !== before, `in Chromium, the typed record: "${added}"`);
    check(differing(storedTexts(id), "add", true) === "", `the typed record differs in ${differing(storedTexts(id), "add", true)}`);

    // The Update page shows what was typed, the float without an exponent.
    const update = `${ui}/widestUpdate.aspx?widest_id=${id}`;
    // A float the Update page does not show stays as stored through its save.
    query(`UPDATE widest SET t_kept = 0.00001 WHERE widest_id = ${id}`);
    await tab.goto(`${base}/${update}`, { waitUntil: "networkidle0" });
    const shownFloat = await tab.$eval("#ctl00_KestraneWeavoContent_t_float", (input) => input.value);
    check(shownFloat === tiny, `in Chromium, the Update page shows the float ${tiny} as ${shownFloat}`);
    await fill(update, "update", true);
    await Promise.all([tab.waitForNavigation({ waitUntil: "networkidle0", timeout: 30000 }), tab.click("#ctl00_KestraneWeavoContent_UpdateButton")]);
    check(differing(storedTexts(id), "update", true) === "", `the pasted record differs in ${differing(storedTexts(id), "update", true)}`);
    const keptFloat = query(`SELECT coalesce(t_kept::text, '(null)') FROM widest WHERE widest_id = ${id}`);
    check(keptFloat === "1e-05", `the float the Update page does not show is stored as ${keptFloat}`);

    // One character more than a box takes, posted by a client of its own beside the longest values
    // of the other columns, is refused naming the field.
    const record = query("SELECT * FROM widest ORDER BY widest_id");
    for (const [action, page, key] of [["ADD", `${ui}/widestAdd.aspx`, {}], ["UPDATE", update, { widest_id: id }]]) {
        for (const name of names.filter((name) => columns[name].limit > 0)) {
            const { add, limit, number } = columns[name];
            const longer = name === "t_date" ? "31/12/20190" : `${add}${number ? "1" : "x"}`;
            const refusal = name === "t_date" ? `Please select valid ${name}`
                : number ? `Please enter valid numeric value for ${name}` : `Please enter at most ${limit} characters for ${name}`;
            const { status, message, ran } = await save(page, { ACTION: action, ...key, ...values("update"), t_kept: "", [name]: longer });
            check(status === 200 && message === refusal && ran.length === 0, `${action} with ${longer.length} characters in ${name}: ${status} "${message}"`);
        }
    }
    check(query("SELECT * FROM widest ORDER BY widest_id") === record, "a refused post changed the records");

    // A master-detail page: its master's note and its row's item, varchar(50), one character over.
    const orders = "SELECT * FROM order_basic b LEFT JOIN order_detail d ON d.order_id = b.order_basic_id ORDER BY 1";
    const kept = query(orders);
    const order = { ACTION: "ADD", note: "n".repeat(50), inp1: "1", id1: "0", item1: "i".repeat(50), document_id1: "null" };
    for (const [field, message] of [["note", "Please enter at most 50 characters for note"],
        ["item1", "Please enter at most 50 characters for item in row no 1"]]) {
        const { status, message: said } = await save(`${ui}/orderAdd.aspx`, { ...order, [field]: `${order[field]}x` });
        check(status === 200 && said === message, `an order with 51 characters in ${field}: ${status} "${said}"`);
    }
    check(query(orders) === kept, "a refused order changed the orders");
    await save(`${ui}/orderAdd.aspx`, order);
    const whole = query("SELECT b.note || d.item FROM order_basic b JOIN order_detail d ON d.order_id = b.order_basic_id");
    check(whole === `${order.note}${order.item1}`, `the order of 50 characters each is stored as ${whole}`);
    // A row's box and a password box take what the server reads of them, no more.
    await tab.goto(`${base}/${ui}/orderAdd.aspx`, { waitUntil: "networkidle0" });
    await tab.click("input[value='Add New Row']");
    const rowLimit = await tab.$eval("input[name=item1]", (input) => input.maxLength);
    check(rowLimit === 50, `in Chromium, a row's item box takes ${rowLimit} characters`);
    const accountAdd = `${ui}/useraccountAdd.aspx`;
    await tab.goto(`${base}/${accountAdd}`, { waitUntil: "networkidle0" });
    const passwordLimit = await tab.$eval("#ctl00_KestraneWeavoContent_password", (input) => input.maxLength);
    const longer = "P".repeat(passwordLimit + 1);
    const { message: refused } = await save(accountAdd, { ACTION: "ADD", username: "lengths", personnel_role_id: "1", password: longer,
        confirm_password: longer });
    check(passwordLimit > 0 && refused === `Please enter at most ${passwordLimit} characters for Password`,
        `in Chromium, the password box takes ${passwordLimit} characters, the server says "${refused}" of one more`);
    failures.push(...problems.map((problem) => `in Chromium: ${problem}`));
} catch (error) {
    failures.push(`in Chromium: ${error.stack || error}`);
} finally {
    await chromium.close();
}

process.exit(failures.length);

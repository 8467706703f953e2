// The boxes of the generated "Guard" site with its "widest" form, served on a database, as the
// administrator uses them in Chromium and as a client of its own posts:
//   node box-lengths-site.mjs <base URL> <statement log> <screenshot prefix>
// Each box of the Add and Update pages takes the longest value of its column's type, typed key by
// key on the Add page and pasted on the Update page, and the record is stored as typed; a value
// one character longer is refused by the server naming the field (a number or a date by its rule), on the form's pages and on a
// master-detail page's master and rows, and nothing is stored. Prints each failure and exits
// with their number.
import { launchChromium, plainText, watchedTab } from "./browser.mjs";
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
// The longest value of each column's type, one for the Add page and one for the Update page, and
// the SQL that reads it back as the page sent it: the smallest float of 38 digits and the largest,
// as a statement takes them, the smallest int, bigint, decimal of precision 18 and money, a date
// of the page's form, n characters of a character column and texts of any length.
const tiny = `-0.${"0".repeat(37)}1`;
const huge = `-${"9".repeat(38)}`;
const columns = {
    t_char: { limit: 12, add: words(12, 1), update: words(12, 2) },
    t_varchar: { limit: 40, add: words(40, 3), update: words(40, 4) },
    t_nchar: { limit: 7, add: words(7, 5), update: words(7, 6) },
    t_nvarchar: { limit: 25, add: words(25, 7), update: words(25, 8) },
    t_memo: { limit: 300, add: words(300, 9), update: words(300, 10), area: true },
    t_text: { limit: 0, add: words(1000, 11), update: words(5000, 12), area: true },
    t_ntext: { limit: 0, add: words(800, 13), update: words(4000, 14), area: true },
    t_int: { limit: 11, add: "-2147483648", update: "2147483647" },
    t_bigint: { limit: 20, add: "-9223372036854775808", update: "9223372036854775807" },
    t_float: { limit: 41, add: tiny, update: huge, read: "t_float::text", shown: { [tiny]: "-1e-38", [huge]: "-1e+38" } },
    t_decimal: { limit: 19, add: "-999999999999999999", update: "999999999999999999" },
    t_money: { limit: 21, add: "-922337203685477.5800", update: "922337203685477.5700", read: "t_money::numeric::text",
        shown: { "-922337203685477.5800": "-922337203685477.58", "922337203685477.5700": "922337203685477.57" } },
    t_date: { limit: 10, add: "31/12/2019", update: "01/02/2020", read: "to_char(t_date, 'DD/MM/YYYY')" },
};
const names = Object.keys(columns);
const stored = (id) => {
    const row = query(`SELECT ${names.map((name) => `replace(replace(coalesce(${columns[name].read ?? `${name}::text`}, '(null)'), '|', '¦'), E'\\n', '¶')`).join(", ")} FROM widest WHERE widest_id = ${id}`).split("|");
    return Object.fromEntries(names.map((name, i) => [name, row[i]]));
};
const expected = (which) => Object.fromEntries(names.map((name) => {
    const text = columns[name][which];
    return [name, (columns[name].shown?.[text] ?? text).replace(/\|/g, "¦")];
}));
const differences = (got, want) => names.filter((name) => got[name] !== want[name])
    .map((name) => `${name}: ${JSON.stringify(got[name])} instead of ${JSON.stringify(want[name])}`).join("; ");

// The default account sets its password, then logs in with it.
const admin = new Client();
check((await login(admin, "admin", "")).status === 302, "the default account cannot log in");
const passwordPage = `${ui}/ChangePassword_formUpdate.aspx`;
const token = await admin.token(passwordPage);
const set = await admin.request(passwordPage, { form: { ACTION: "UPDATE", username: "admin", personnel_role_id: "1", password: "",
    new_password: password, confirm_password: password, REQUEST_TOKEN: token } });
check(answerMessage(set.text) === "Record Updated Successfully!", `the password change: "${answerMessage(set.text)}"`);
check((await login(admin, "admin", password)).status === 302, "the administrator cannot log in with the new password");

// Posts the page's action with the fields and the page's token: the message, the changes run.
async function save(page, fields) {
    const before = statements().length;
    const answer = await admin.request(page, { form: { ...fields, REQUEST_TOKEN: await admin.token(page) } });
    return { status: answer.status, message: answerMessage(answer.text), ran: statements().slice(before).filter((line) => !/^\s*select/i.test(line)),
        text: answer.text };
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
    await tab.goto(`${base}/${ui}/Login.aspx`, { waitUntil: "networkidle0" });
    await tab.type("#ctl00_KestraneWeavoContent_user_name", "admin");
    await tab.type("#ctl00_KestraneWeavoContent_password", password);
    await Promise.all([tab.waitForNavigation({ waitUntil: "networkidle0" }), tab.click("#ctl00_KestraneWeavoContent_Log_in")]);

    // Fills each box with its value, typed key by key or pasted as one text, and gives back what
    // the boxes hold.
    const box = (name) => `#ctl00_KestraneWeavoContent_${name}`;
    async function fill(which, paste) {
        for (const name of names) {
            await tab.$eval(box(name), (input) => { input.value = ""; });
            await tab.focus(box(name));
            if (paste)
                await tab.keyboard.sendCharacter(columns[name][which]);
            else
                await tab.keyboard.type(columns[name][which]);
        }
        return Object.fromEntries(await Promise.all(names.map(async (name) => [name, await tab.$eval(box(name), (input) => input.value)])));
    }
    const typedValues = (which) => Object.fromEntries(names.map((name) => [name, columns[name][which]]));
    const limits = Object.fromEntries(await (async () => {
        await tab.goto(`${base}/${ui}/widestAdd.aspx`, { waitUntil: "networkidle0" });
        return Promise.all(names.map(async (name) => [name, await tab.$eval(box(name), (input) => input.maxLength)]));
    })());
    for (const name of names)
        check(limits[name] === (columns[name].limit || -1), `in Chromium, the box of ${name} takes ${limits[name]} characters`);

    // The Add page, typed key by key.
    const typed = await fill("add", false);
    check(differences(typed, typedValues("add")) === "", `in Chromium, the Add page's boxes hold ${differences(typed, typedValues("add"))}`);
    await tab.screenshot({ path: `${shots}-Add.png`, fullPage: true });
    const before = query("SELECT COALESCE(max(widest_id), 0) FROM widest");
    await tab.$eval("#messageDiv", (element) => { element.textContent = ""; });
    await tab.click("#AddButton");
    await tab.waitForFunction(() => document.getElementById("messageDiv")?.textContent.trim() !== "", { timeout: 30000 });
    const added = await tab.$eval("#messageDiv", (element) => element.textContent.trim());
    const id = query(`SELECT COALESCE(max(widest_id), 0) FROM widest`);
    check(added === "Record Added Successfully!" && id !== before, `in Chromium, the typed record: "${added}"`);
    check(differences(stored(id), expected("add")) === "", `the typed record is stored with ${differences(stored(id), expected("add"))}`);

    // The Update page, pasted.
    const update = `${ui}/widestUpdate.aspx?widest_id=${id}`;
    await tab.goto(`${base}/${update}`, { waitUntil: "networkidle0" });
    const pasted = await fill("update", true);
    check(differences(pasted, typedValues("update")) === "", `in Chromium, the Update page's boxes hold ${differences(pasted, typedValues("update"))}`);
    await tab.screenshot({ path: `${shots}-Update.png`, fullPage: true });
    await Promise.all([tab.waitForNavigation({ waitUntil: "networkidle0", timeout: 30000 }), tab.click("#ctl00_KestraneWeavoContent_UpdateButton")]);
    check(differences(stored(id), expected("update")) === "", `the pasted record is stored with ${differences(stored(id), expected("update"))}`);

    // One character more than a box takes, posted by a client of its own: refused naming the
    // field; the longest values of every column in one post are stored.
    const record = query(`SELECT * FROM widest ORDER BY widest_id`);
    for (const [action, page, key] of [["ADD", `${ui}/widestAdd.aspx`, {}], ["UPDATE", update, { widest_id: id }]]) {
        for (const name of names.filter((name) => columns[name].limit > 0)) {
            const longer = name === "t_date" ? "31/12/20190" : `${columns[name].add}${/^t_(int|bigint|float|decimal|money)$/.test(name) ? "1" : "x"}`;
            const { status, message, ran, text } = await save(page, { ACTION: action, ...key, ...typedValues("update"), [name]: longer });
            // A number or a date is refused by its rule, which takes what the column holds only.
            const refusal = name === "t_date" ? `Please select valid ${name}`
                : /^t_(int|bigint|float|decimal|money)$/.test(name) ? `Please enter valid numeric value for ${name}`
                    : `Please enter at most ${columns[name].limit} characters for ${name}`;
            check(status === 200 && message === refusal && ran.length === 0,
                `${action} with ${longer.length} characters in ${name}: ${status} "${message}" ran ${ran.length} ${status === 200 ? "" : plainText(text)}`);
        }
    }
    check(query(`SELECT * FROM widest ORDER BY widest_id`) === record, "a refused post changed the records");
    const posted = await save(`${ui}/widestAdd.aspx`, { ACTION: "ADD", ...typedValues("add") });
    const postedId = query("SELECT max(widest_id) FROM widest");
    check(posted.message === "Record Added Successfully!" && differences(stored(postedId), expected("add")) === "",
        `the posted record: "${posted.message}", stored with ${differences(stored(postedId), expected("add"))}`);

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
    failures.push(...problems.map((problem) => `in Chromium: ${problem}`));
} catch (error) {
    failures.push(`in Chromium: ${error.stack || error}`);
} finally {
    await chromium.close();
}

process.exit(failures.length);

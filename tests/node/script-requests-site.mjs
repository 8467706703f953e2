// The report pages of the generated "Guard" site served on a database, the document's report a
// single record's page and the order's a list, as the administrator uses them in Chromium:
//   node script-requests-site.mjs <base URL> <statement log> <screenshot prefix> <reads>
// The reads are where the written pages read the request outside their readers (JSON of page,
// name). While the session lasts, View, Prior, Next and Delete show and delete, each button with
// one request, Delete the shown record once, and Update opens the shown record's Update page; a
// View that finds no record leaves none for Delete and Update, which say so. Once the session has
// ended (the browser's cookies gone), each says so as a failure, the report stays as it was and
// nothing changes. Every request the pages' scripts sent carried the scripts' mark. A clerk, whom
// the report is not given, is answered that the login may not; a reader, whom the document's form
// is not given, has no Add or Delete and may not delete. A value that the pages read
// holding U+0000, and a record key that is no number, are refused with the page's message and
// reach no statement. Prints each failure and exits with their number.
import { inChromium } from "./browser.mjs";
import { answerMessage, pageMessage, siteClients, siteRun } from "./site-client.mjs";

const [base, log, shots, readsJson] = process.argv.slice(2);
const ui = "BaseModule/UI";
const { Client, login } = siteClients(base, ui);
const { failures, check, statements, query } = siteRun(log);
const password = "Admin-pass1";
const record = `${ui}/document_Report_report.aspx`;
const list = `${ui}/order_basic_Report_report.aspx`;
const sessionEnded = "Your session has ended and the change was not saved: please log in again.";
const readEnded = "Your session has ended: please log in again.";
const changes = (before) => statements().slice(before).filter((line) => !/^\s*select/i.test(line));

// The default account sets its password; it adds a clerk, who has no menu.
const admin = new Client();
const passwordPage = `${ui}/ChangePassword_formUpdate.aspx`;
check((await login(admin, "admin", "")).status === 302, "the default account cannot log in");
const set = await admin.request(passwordPage, { form: { ACTION: "UPDATE", username: "admin", personnel_role_id: "1", password: "",
    new_password: password, confirm_password: password, REQUEST_TOKEN: await admin.token(passwordPage) } });
check(answerMessage(set.text) === "Record Updated Successfully!", `the default account's password change: "${answerMessage(set.text)}"`);
check((await login(admin, "admin", password)).status === 302, "the administrator cannot log in with the new password");
const accounts = `${ui}/useraccountAdd.aspx`;
const added = await admin.request(accounts, { form: { ACTION: "ADD", username: "clerk", password: "Clerk-pass1",
    confirm_password: "Clerk-pass1", personnel_role_id: "3", REQUEST_TOKEN: await admin.token(accounts) } });
check(answerMessage(added.text) === "Record Added Successfully!", `the clerk's account: "${answerMessage(added.text)}"`);

query("INSERT INTO document (title, is_deleted) VALUES ('First', 'N'), ('Second', 'N'), ('Third', 'N')");
query("INSERT INTO order_basic (note) VALUES ('listed order')");
const documents = () => query("SELECT string_agg(title || ':' || is_deleted, ',' ORDER BY document_id) FROM document");
const live = () => query("SELECT string_agg(title, ',' ORDER BY document_id) FROM document WHERE is_deleted = 'N'");

// The guard answers a script's request of no session with its message, marked as its own, and
// leads any other request to the login page.
const marked = { "X-Requested-With": "XMLHttpRequest" };
// The single record's page's action sent by the client with the headers, as the page sends it.
const send = (client, action, headers) => {
    const fields = { ACTION: action, page_no: "0", record_id: "1", REQUEST_TOKEN: "x" };
    return action === "DELETE" ? client.request(record, { form: fields, headers })
        : client.request(`${record}?${new URLSearchParams(fields)}`, { headers });
};
const nobody = new Client();
for (const [action, message] of [["NEXT", readEnded], ["DELETE", sessionEnded]]) {
    const before = statements().length;
    const answer = await send(nobody, action, marked);
    const guard = await fetch(`${base}/${record}?ACTION=${action}`, { headers: marked, redirect: "manual" });
    check(answer.status === 200 && answerMessage(answer.text) === message && guard.headers.get("x-page-guard") === "refused",
        `a script's ${action} of no session is answered ${answer.status} "${answerMessage(answer.text)}", marked "${guard.headers.get("x-page-guard")}"`);
    const plain = await send(nobody, action, {});
    check(plain.status === 302 && /\/Login\.aspx$/.test(plain.location), `an unmarked ${action} of no session: ${plain.status} ${plain.location}`);
    check(changes(before).length === 0, `${action} of no session ran ${changes(before).join(" | ")}`);
}

// The clerk's session may neither read the report nor delete on it.
const clerk = new Client();
check((await login(clerk, "clerk", "Clerk-pass1")).status === 302, "the clerk cannot log in");
for (const [action, message] of [["NEXT", "Your login may not open this page."],
    ["DELETE", "The change was not saved: your login may not save it on this page."]]) {
    const answer = await send(clerk, action, marked);
    check(answerMessage(answer.text) === message, `the clerk's ${action} is answered "${answerMessage(answer.text)}"`);
}
// The reader, whom the report is given but not the document's form, sees neither Add nor Delete
// and may not delete on the report.
const readers = await admin.request(accounts, { form: { ACTION: "ADD", username: "reader", password: "Reader-pass1",
    confirm_password: "Reader-pass1", personnel_role_id: "4", REQUEST_TOKEN: await admin.token(accounts) } });
check(answerMessage(readers.text) === "Record Added Successfully!", `the reader's account: "${answerMessage(readers.text)}"`);
const reader = new Client();
check((await login(reader, "reader", "Reader-pass1")).status === 302, "the reader cannot log in");
const readerPage = await reader.request(record);
check(readerPage.status === 200 && /id="ctl00_KestraneWeavoContent_Update"/.test(readerPage.text) &&
    !/id="ctl00_KestraneWeavoContent_(Add|Delete)"/.test(readerPage.text), `the reader's report page has the buttons ${readerPage.text.match(/id="ctl00_KestraneWeavoContent_(Prior|Next|Add|Update|Delete)"/g)}`);
const readerDelete = await reader.request(record, { form: { ACTION: "DELETE", page_no: "0", record_id: "1", REQUEST_TOKEN: await reader.token(record) }, headers: marked });
check(answerMessage(readerDelete.text) === "Your login may not delete this record.", `the reader's delete is answered "${answerMessage(readerDelete.text)}"`);
check(documents() === "First:N,Second:N,Third:N", `the refused requests left the documents ${documents()}`);

// Each value that the report pages read outside the readers, holding U+0000, as the page is
// opened, shown and deleted on: refused naming it, with the page's message; a record key that is
// no number is refused naming it. Nothing of them reaches a statement. (The guard takes no action
// that it does not know.)
const reportReads = JSON.parse(readsJson).filter((read) => /_Report_report\.aspx$/.test(read.page));
const controlled = (name) => `Please enter ${name} without control characters (one is at character 1)`;
const token = await admin.token(record);
const firstRefused = statements().length;
for (const [page, filter] of [[record, "title"], [list, "note"]]) {
    const names = [...new Set(reportReads.filter((read) => page.endsWith(`/${read.page}`) && read.name !== "ACTION").map((read) => read.name))];
    check(names.includes(filter), `${page} reads only ${names.join(", ")}`);
    for (const name of names) {
        const value = { [name]: "\u0000x" };
        const opened = await admin.request(`${page}?${new URLSearchParams(value)}`);
        const shown = await admin.request(`${page}?${new URLSearchParams({ ACTION: "SHOW", page_no: "0", ...value })}`, { headers: marked });
        const answers = [[opened.status, pageMessage(opened.text)], [shown.status, answerMessage(shown.text)]];
        if (page === record) {
            const deleted = await admin.request(record, { form: { ACTION: "DELETE", page_no: "0", record_id: "1", REQUEST_TOKEN: token, ...value }, headers: marked });
            answers.push([deleted.status, answerMessage(deleted.text)]);
        }
        check(answers.every(([status, message]) => status === 200 && message === controlled(name)),
            `${page} with ${name} holding U+0000 answered ${JSON.stringify(answers)}`);
    }
}
for (const key of ["abc", "1 OR 1=1", ""]) {
    const answer = await admin.request(record, { form: { ACTION: "DELETE", page_no: "0", record_id: key, REQUEST_TOKEN: token }, headers: marked });
    check(answerMessage(answer.text) === "The form did not send a valid record_id.", `a delete of the record "${key}" said "${answerMessage(answer.text)}"`);
}
const reached = statements().slice(firstRefused).filter((line) => line.includes("\u0000") || !/^\s*select/i.test(line));
check(reached.length === 0 && documents() === "First:N,Second:N,Third:N",
    `the refused values left the documents ${documents()}, ran ${reached.join(" | ")}`);

await inChromium(failures, async (tab) => {
    tab.on("dialog", (dialog) => dialog.accept());
    // Every request a page's script sends, and whether it carried the scripts' mark.
    const sent = [];
    tab.on("request", (request) => {
        if (request.resourceType() === "xhr" || request.resourceType() === "fetch")
            sent.push(`${request.method()} ${request.url().replace(base, "")} ${request.headers()["x-requested-with"]}`);
    });
    const logIn = async () => {
        await tab.goto(`${base}/${ui}/Login.aspx`, { waitUntil: "networkidle0" });
        await tab.type("#ctl00_KestraneWeavoContent_user_name", "admin");
        await tab.type("#ctl00_KestraneWeavoContent_password", password);
        await Promise.all([tab.waitForNavigation({ waitUntil: "networkidle0" }), tab.click("#ctl00_KestraneWeavoContent_Log_in")]);
    };
    // Clicks the button and waits for the page's scripts to have their answers: the message, its
    // class, the record's fields the report shows and the hidden page number and record key.
    const press = async (button) => {
        await tab.$eval("#messageDiv", (div) => { div.textContent = ""; div.className = ""; });
        await tab.click(button);
        await tab.waitForNetworkIdle({ idleTime: 300, timeout: 20000 });
        return tab.evaluate(() => {
            const div = document.getElementById("messageDiv");
            const value = (id) => document.getElementById(`ctl00_KestraneWeavoContent_${id}`)?.value ?? "";
            const report = document.getElementById("ctl00_KestraneWeavoContent_reportDiv");
            const fields = [report.textContent.replace(/\s+/g, " ").trim(), ...[...report.querySelectorAll("input")].map((input) => input.value)];
            return { said: `${div.textContent.trim()} (${div.className})`, shown: fields.join("|"), page: value("page_no"), id: value("record_id") };
        });
    };
    const id = (title) => query(`SELECT document_id FROM document WHERE title = '${title}'`);

    await logIn();
    await tab.goto(`${base}/${record}`, { waitUntil: "networkidle0" });
    const viewed = await press("#View");
    check(viewed.shown.includes("First") && viewed.said === " (MessageClass)", `in Chromium, View shows ${JSON.stringify(viewed)}`);
    const next = await press("#ctl00_KestraneWeavoContent_Next");
    check(next.shown.includes("Second") && next.page === "1" && next.id === id("Second") && next.said === " (MessageClass)",
        `in Chromium, Next shows ${JSON.stringify(next)}`);
    // Update opens the shown record's Update page.
    const opened = new Promise((resolve) => tab.browser().once("targetcreated", (target) => resolve(target.page())));
    await tab.click("#ctl00_KestraneWeavoContent_Update");
    const update = await opened;
    await update.waitForSelector("#ctl00_KestraneWeavoContent_title", { timeout: 15000 });
    const updated = `${new URL(update.url()).pathname}${new URL(update.url()).search} ${await update.$eval("#ctl00_KestraneWeavoContent_title", (box) => box.value)}`;
    check(updated === `/${ui}/documentUpdate.aspx?document_id=${id("Second")} Second`, `in Chromium, Update opens ${updated}`);
    await update.close();
    // Delete deletes the shown record once, with one request, and says so.
    const beforeDelete = statements().length;
    const sentBefore = sent.length;
    const deleted = await press("#ctl00_KestraneWeavoContent_Delete");
    check(live() === "First,Third" && deleted.shown.includes("Third") && deleted.id === id("Third") &&
        deleted.said === "Record Deleted Successfully! (MessageClass)", `in Chromium, Delete of Second leaves ${documents()}, showing ${JSON.stringify(deleted)}`);
    check(changes(beforeDelete).join(" | ") === `update document set Is_Deleted = 'Y' where document_id = ${id("Second")}` &&
        sent.length === sentBefore + 1, `in Chromium, Delete sent ${sent.slice(sentBefore).join(" | ")} and ran ${changes(beforeDelete).join(" | ")}`);
    // A View that finds no record leaves no record for Delete and Update, which say so and send
    // nothing: the record shown before is kept.
    const hidden = query("UPDATE document SET is_deleted = 'Y' WHERE is_deleted = 'N' RETURNING document_id").split("\n").join(",");
    const none = await press("#View");
    const sentNone = sent.length;
    const beforeNone = statements().length;
    const noDelete = await press("#ctl00_KestraneWeavoContent_Delete");
    const noUpdate = await press("#ctl00_KestraneWeavoContent_Update");
    query(`UPDATE document SET is_deleted = 'N' WHERE document_id IN (${hidden})`);
    check(none.id === "" && none.shown === "" && noDelete.said === "There is no record shown to delete. (ErrMessageStyle)" &&
        noUpdate.said === "There is no record shown to update. (ErrMessageStyle)" && sent.length === sentNone && changes(beforeNone).length === 0,
        `in Chromium, with no record found Delete says ${noDelete.said}, Update ${noUpdate.said}, after ${JSON.stringify(none)}; sent ${sent.slice(sentNone).join(" | ")}`);
    // The list page shows its orders.
    await tab.goto(`${base}/${list}`, { waitUntil: "networkidle0" });
    const listed = await press("#View");
    const rows = await tab.$eval("#ctl00_KestraneWeavoContent_reportDiv", (div) => div.textContent);
    check(rows.includes("listed order") && !listed.said.includes("ErrMessageStyle"), `in Chromium, the order list shows "${rows}", saying ${listed.said}`);

    // The session ends under the open pages: each button says so and changes nothing.
    await tab.deleteCookie(...await tab.cookies());
    const listedAfter = await press("#View");
    check(listedAfter.said === `${readEnded} (ErrMessageStyle)`, `in Chromium, the order list's View after the session ended says "${listedAfter.said}"`);
    await logIn();
    await tab.goto(`${base}/${record}`, { waitUntil: "networkidle0" });
    const shown = await press("#ctl00_KestraneWeavoContent_Next");
    check(shown.shown.includes("Third"), `in Chromium, Next after the login again shows ${JSON.stringify(shown)}`);
    await tab.deleteCookie(...await tab.cookies());
    const before = statements().length;
    const kept = documents();
    for (const [button, message] of [["Delete", sessionEnded], ["Next", readEnded], ["Prior", readEnded], ["View", readEnded]]) {
        const after = await press(button === "View" ? "#View" : `#ctl00_KestraneWeavoContent_${button}`);
        check(after.said === `${message} (ErrMessageStyle)` && after.shown === shown.shown && after.id === shown.id,
            `in Chromium, ${button} after the session ended shows ${JSON.stringify(after)} over ${JSON.stringify(shown)}`);
        if (button === "Delete")
            await tab.screenshot({ path: `${shots}-DeleteAfterSessionEnded.png`, fullPage: true });
    }
    check(documents() === kept && changes(before).length === 0,
        `in Chromium, the buttons after the session ended leave ${documents()}, ran ${changes(before).join(" | ")}`);

    const unmarked = sent.filter((request) => !request.endsWith(" XMLHttpRequest"));
    check(sent.length >= 12 && unmarked.length === 0, `in Chromium, of ${sent.length} script requests these were unmarked: ${unmarked.join(" | ")}`);
});
process.exit(failures.length);

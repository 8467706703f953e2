// What the saves of the served "Guard" site say, for kept-records-site.mjs, in Chromium with each
// page's own form and the sound saves of typed-texts.mjs: every Add, Update and Delete says what it
// did on the page the browser ends on, a pop-up's on the page that opened it, the password page's
// on the login page. On a page with an upload, a save refused with a file chosen says beside the
// box and in its message that the file was not kept; mended as shown and the file chosen again,
// the record is stored with the file.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const saved = { Add: "Record Added Successfully!", Update: "Record Updated Successfully!", Delete: "Record Deleted Successfully!" };

export async function saveMessages({ tab, base, pages, popUps, specs, query, check, shots, login }) {
    const specOf = (page) => specs[page.split("?")[0].split("/").pop().toLowerCase()];
    // The key of a page's records and their table, as its Update page's query names them.
    const keyOf = (page) => (specOf(page.replace(/Add\.aspx$/, "Update.aspx"))?.query ?? "").split("=")[0];
    const tableOf = (key) => key.replace(/_id$/, "");
    // The file that an Add or an Update uploads.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "weavo-unkept-"));
    const fileOf = (action) => path.join(folder, `${action}.txt`);
    ["Add", "Update"].forEach((action) => fs.writeFileSync(fileOf(action), action));
    const { open, act, shown } = pageActions({ tab, base, pages, popUps });
    // Puts the page's sound save into its inputs, a new row first on an Add page with a grid; an
    // account added gets a name of its own, an updated one keeps its name.
    let accounts = 0;
    async function fill(page, changed) {
        const fields = { ...specOf(page).fields, ...changed };
        for (const field of ["ACTION", "inp1", "id1", specOf(page).key])
            delete fields[field];
        if ("username" in fields && /Add\.aspx$/.test(page))
            fields.username = `walk${++accounts}`;
        else
            delete fields.username;
        if (await shown().$("input[value='Add New Row']") && !(await shown().$("input[name=inp1]")))
            await shown().click("input[value='Add New Row']");
        await shown().evaluate((fields) => Object.entries(fields).forEach(([name, value]) =>
            [...document.getElementsByName(name), ...document.querySelectorAll(`[name$="$${name}"]`)].forEach((input) => {
                if (input.type === "checkbox" || input.type === "radio")
                    input.checked = input.type === "checkbox" ? value === "on" : input.value === value;
                else if (input.type !== "hidden" && input.type !== "file")
                    input.value = value;
            })), fields);
    }

    // Acts and checks the notice.
    async function says(action, page) {
        const said = await act(action);
        check(said === `${saved[action]} (MessageClass)`, `in Chromium, the ${action} on ${page} says "${said}" on ${tab.url()}`);
    }

    // Saves the page's sound values; on a page with an upload with a file chosen, refused first
    // for a U+FFFD typed in a master field, then mended as shown.
    async function save(page, action) {
        const { upload, fields } = specOf(page);
        const [field] = upload?.masters ?? [];
        await fill(page, upload && { [field]: `${fields[field]}\ufffd` });
        if (upload) {
            const box = `#ctl00_KestraneWeavoContent_${upload.field}`;
            await (await tab.$(box)).uploadFile(fileOf(action));
            const refused = await act(action);
            const unkept = `The file ${action}.txt chosen for ${upload.field} was not kept: choose it again.`;
            const beside = await tab.evaluate((box) => `${document.querySelector(`${box}_unkept`).textContent}|${document.querySelector(box).files.length}`, box);
            check(refused === `Please enter ${field} without the replacement character \ufffd (at character ${[...fields[field]].length + 1}): ` +
                `it stands for a character that the page cannot show. ${unkept} (ErrMessageStyle)` && beside === `${unkept}|0`,
            `in Chromium, a refused save on ${page} with a file says "${refused}", beside the box "${beside}"`);
            await tab.screenshot({ path: `${shots}-Unkept-${page.split("/").pop()}.png`, fullPage: true });
            await tab.$eval(`#ctl00_KestraneWeavoContent_${field}`, (input) => { input.value = input.value.replace("\ufffd", ""); });
            await (await tab.$(box)).uploadFile(fileOf(action));
        }
        await says(action, page);
        const key = keyOf(page);
        const stored = upload && query(`SELECT ${field} || '|' || ${upload.field} FROM ${tableOf(key)} ORDER BY ${key} DESC LIMIT 1`);
        check(!upload || (stored.startsWith(`${fields[field]}|`) && stored.endsWith(`/${action}.txt`)), `in Chromium, ${page} stores ${stored}`);
    }

    let deleted = 0;
    for (const page of pages.filter((page) => /Add\.aspx$/.test(page))) {
        await open(page);
        await save(page, "Add");
        const key = keyOf(page);
        const update = page.replace(/Add\.aspx$/, "Update.aspx");
        if (!key || !pages.includes(update))
            continue;
        const id = query(`SELECT max(${key}) FROM ${tableOf(key)}`);
        await open(`${update}?${key}=${id}`);
        await save(update, "Update");
        // A pop-up deletes nothing.
        if (popUps.includes(update))
            continue;
        await open(`${update}?${key}=${id}`);
        await says("Delete", update);
        const left = query(`SELECT row_to_json(t)::text FROM ${tableOf(key)} t WHERE ${key} = ${id}`);
        check(left === "" || left.includes('"is_deleted":"Y"'), `in Chromium, ${update} deleted leaves ${left}`);
        deleted++;
    }
    check(deleted > 0, "in Chromium, no record page was walked");
    fs.rmSync(folder, { recursive: true, force: true });

    // The password page leads to the login page, which says what the save did.
    const passwordPage = pages.find((page) => /ChangePassword_formUpdate\.aspx$/i.test(page));
    await open(passwordPage);
    await save(passwordPage, "Update");
    check(tab.url().endsWith("/Login.aspx"), `in Chromium, the password page's save leads to ${tab.url()}`);
    await login();
}

// Opening a page of the site in the tab, a pop-up from another page of the site, and acting on it:
// the message shown where the browser ends and its class. shown() is the page opened.
export function pageActions({ tab, base, pages, popUps }) {
    let shown = tab;
    // Opens the page, a pop-up from another page of the site (one left open by a refused save
    // closed first, as the pop-up's window is reused by name).
    async function open(page) {
        for (const other of await tab.browser().pages())
            if (other !== tab)
                await other.close();
        shown = tab;
        if (!popUps.includes(page.split("?")[0]))
            return tab.goto(`${base}/${page}`, { waitUntil: "networkidle0" });
        await tab.goto(`${base}/${pages.find((other) => !popUps.includes(other))}`, { waitUntil: "networkidle0" });
        const opened = new Promise((resolve) => tab.browser().once("targetcreated", (target) => resolve(target.page())));
        await tab.evaluate((url) => window.open(url, "popUp", "width=800,height=600"), `${base}/${page}`);
        shown = await opened;
        shown.on("dialog", (dialog) => dialog.accept());
        await shown.waitForSelector("input[type=button], input[type=submit]");
    }

    // Clicks the action's button: the message shown where the browser ends and its class. A
    // pop-up that stays open shows it itself.
    async function act(action) {
        const button = action === "Delete" ? "input[value=Delete]" : "input[value=Add], input[value=Update], input[value=Commit]";
        if (shown !== tab) {
            // A sound save closes the pop-up; a refused one stays on it with the message.
            const closed = new Promise((resolve) => shown.once("close", resolve)).then(() => true);
            await shown.click(button);
            const refused = shown.waitForFunction(() => {
                const said = document.getElementById("messageDiv").textContent.trim();
                return said !== "" && !/Successfully/.test(said);
            }, { timeout: 20000 }).then(() => false, () => true);
            if (!await Promise.race([closed, refused]))
                return shown.$eval("#messageDiv", (div) => `${div.textContent.trim()} (${div.className})`);
            await closed;
        } else if (action !== "Add" || await tab.$("input[type=file], input[value='Add New Row']")) {
            // A sound save leaves the page; one that the page's answer refuses stays on it.
            const navigated = tab.waitForNavigation({ waitUntil: "networkidle0", timeout: 20000 }).then(() => true, () => false);
            await tab.$eval("#messageDiv", (div) => { div.textContent = ""; }).catch(() => {});
            await tab.click(button);
            await Promise.race([navigated, tab.waitForFunction(() => document.getElementById("messageDiv")?.textContent.trim(),
                { timeout: 20000 }).catch(() => {})]);
            const said = await tab.$eval("#messageDiv", (div) => div.textContent).catch(() => "");
            if (said === "" || /Successfully/.test(said))
                await navigated;
        } else {
            await tab.click(button);
            await tab.waitForFunction(() => document.getElementById("messageDiv").textContent.trim() !== "", { timeout: 20000 });
        }
        return tab.evaluate(() => {
            const label = document.querySelector("[id$=MessageLabel], [id$=errorMsg]");
            const shown = label && label.textContent.trim() !== "" ? label : document.getElementById("messageDiv");
            return `${shown?.textContent.trim()} (${shown?.className})`;
        });
    }

    return { open, act, shown: () => shown };
}

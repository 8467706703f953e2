// What the saves of the served "Guard" site say, for kept-records-site.mjs, in Chromium with each
// page's own form, over the record pages of the site (paths below it, the program's list) and
// the sound saves of typed-texts.mjs: every Add, Update and Delete says "Record Added
// Successfully!", "Record Updated Successfully!" or "Record Deleted Successfully!" as a notice on
// the page the browser ends on, pages with an upload and without, forms and master-detail pages
// alike, the password page on the login page it leads to, a form opening in a window of its own
// (a pop-up, the program's list) on the page that opened it, when it closes. On every page with an upload, a save
// refused with a file chosen says beside the box and in its message that the file was not kept,
// the box left empty; the value mended as the page shows it and the file chosen again, the record
// is stored with the file.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const saved = { Add: "Record Added Successfully!", Update: "Record Updated Successfully!", Delete: "Record Deleted Successfully!" };

export async function saveMessages({ tab, base, ui, pages, popUps, specs, query, check, shots, login }) {
    let shown = tab;
    const open = async (page) => {
        // A pop-up opens from another page of the site, which then shows what its save did.
        if (!popUps.includes(page.split("?")[0])) {
            shown = tab;
            return tab.goto(`${base}/${page}`, { waitUntil: "networkidle0" });
        }
        await tab.goto(`${base}/${pages.find((other) => !popUps.includes(other))}`, { waitUntil: "networkidle0" });
        const opened = new Promise((resolve) => tab.browser().once("targetcreated", (target) => resolve(target.page())));
        await tab.evaluate((url) => window.open(url, "popUp", "width=800,height=600"), `${base}/${page}`);
        shown = await opened;
        shown.on("dialog", (dialog) => dialog.accept());
        await shown.waitForSelector("input[type=button], input[type=submit]");
    };
    const nameOf = (page) => page.split("/").pop();
    // The key of a page's records and their table, as its Update page's query names them.
    const keyOf = (name) => (specs[name.toLowerCase().replace("add.aspx", "update.aspx")]?.query ?? "").split("=")[0];
    const tableOf = (key) => key.replace(/_id$/, "");

    // Puts the sound save's values into the page's inputs, a new row first on an Add page with a
    // grid; usernames made new for each account added.
    async function fill(fields) {
        if (await shown.$("input[value='Add New Row']") && !(await shown.$("input[name=inp1]")))
            await shown.click("input[value='Add New Row']");
        await shown.evaluate((fields) => {
            for (const [name, value] of Object.entries(fields)) {
                for (const input of [...document.getElementsByName(name), ...document.querySelectorAll(`[name$="$${name}"]`)]) {
                    if (input.type === "checkbox")
                        input.checked = value === "on";
                    else if (input.type === "radio")
                        input.checked = input.value === value;
                    else if (input.type !== "hidden" && input.type !== "file")
                        input.value = value;
                }
            }
        }, fields);
    }

    // Clicks the action's button: the message shown where the browser ends and how it shows it.
    async function act(action) {
        const upload = (await shown.$("input[type=file]")) !== null;
        const grid = (await shown.$("input[value='Add New Row']")) !== null;
        const button = action === "Delete" ? "input[value=Delete]" : "input[value=Add], input[value=Update], input[value=Commit]";
        if (shown !== tab) {
            const closed = new Promise((resolve) => shown.once("close", resolve));
            await shown.click(button);
            await closed;
        } else if (action !== "Add" || upload || grid)
            await Promise.all([tab.waitForNavigation({ waitUntil: "networkidle0", timeout: 20000 }), tab.click(button)]);
        else {
            await tab.click(button);
            await tab.waitForFunction(() => document.getElementById("messageDiv").textContent.trim() !== "", { timeout: 20000 });
        }
        return tab.evaluate(() => {
            const label = document.querySelector("[id$=MessageLabel], [id$=errorMsg]");
            const shown = label && label.textContent.trim() !== "" ? label : document.getElementById("messageDiv");
            return `${shown?.textContent.trim()} (${shown?.className})`;
        });
    }

    const accounts = { n: 0 };
    const fieldsOf = (name) => {
        const fields = { ...specs[name].fields };
        for (const field of ["ACTION", "inp1", "id1", specs[name].key])
            delete fields[field];
        // An account added gets a name of its own; an updated one keeps the name it has.
        if ("username" in fields && name.endsWith("add.aspx"))
            fields.username = `walk${++accounts.n}`;
        else
            delete fields.username;
        return fields;
    };

    let last = null;
    for (const page of pages.filter((page) => /Add\.aspx$/.test(page))) {
        const name = nameOf(page).toLowerCase();
        await open(page);
        await fill(fieldsOf(name));
        const added = await act("Add");
        check(added === `${saved.Add} (MessageClass)`, `in Chromium, a save on ${page} says "${added}" on ${tab.url()}`);
        const key = keyOf(nameOf(page));
        const update = page.replace(/Add\.aspx$/, "Update.aspx");
        if (!key || !pages.includes(update))
            continue;
        const id = query(`SELECT max(${key}) FROM ${tableOf(key)}`);
        const record = `${update}?${key}=${id}`;
        await open(record);
        await fill(fieldsOf(nameOf(update).toLowerCase()));
        const updated = await act("Update");
        check(updated === `${saved.Update} (MessageClass)`, `in Chromium, a save on ${record} says "${updated}" on ${tab.url()}`);
        // A pop-up deletes nothing.
        if (popUps.includes(update))
            continue;
        await open(record);
        const deleted = await act("Delete");
        const left = query(`SELECT row_to_json(t)::text FROM ${tableOf(key)} t WHERE ${key} = ${id}`);
        check(deleted === `${saved.Delete} (MessageClass)` && (left === "" || left.includes('"is_deleted":"Y"')),
            `in Chromium, a delete on ${record} says "${deleted}" on ${tab.url()}, leaving ${left}`);
        last = record;
    }
    check(last !== null, "in Chromium, no record page was walked");

    // Pages with an upload: a save refused with a file chosen, mended as shown and saved with the
    // file chosen again.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "weavo-unkept-"));
    const file = path.join(folder, "unkept.txt");
    fs.writeFileSync(file, "kept at last");
    for (const page of pages) {
        const name = nameOf(page).toLowerCase();
        const spec = specs[name];
        if (!spec?.upload)
            continue;
        const action = /Add\.aspx$/.test(page) ? "Add" : "Update";
        const key = keyOf(nameOf(page));
        await open(spec.query ? `${page}?${spec.query}` : page);
        const box = `#ctl00_KestraneWeavoContent_${spec.upload.field}`;
        const [field] = spec.upload.masters;
        await fill({ ...fieldsOf(name), [field]: `${spec.fields[field]}\ufffd` });
        await (await tab.$(box)).uploadFile(file);
        const refused = await act(action);
        const unkept = `The file unkept.txt chosen for ${spec.upload.field} was not kept: choose it again.`;
        const shown = await tab.evaluate((box) => `${document.querySelector(`${box}_unkept`).textContent}|${document.querySelector(box).files.length}`, box);
        check(refused === `Please enter ${field} without the replacement character \ufffd (at character ${[...spec.fields[field]].length + 1}): ` +
            `it stands for a character that the page cannot show. ${unkept} (ErrMessageStyle)` && shown === `${unkept}|0`,
        `in Chromium, a refused save on ${page} with a file says "${refused}", beside the box "${shown}"`);
        await tab.screenshot({ path: `${shots}-Unkept-${nameOf(page)}.png`, fullPage: true });
        const typed = await tab.$eval(`#ctl00_KestraneWeavoContent_${field}`, (input) => input.value);
        await tab.$eval(`#ctl00_KestraneWeavoContent_${field}`, (input, value) => { input.value = value; }, typed.replace("\ufffd", ""));
        await (await tab.$(box)).uploadFile(file);
        const mended = await act(action);
        const id = spec.query ? spec.query.split("=")[1] : query(`SELECT max(${key}) FROM ${tableOf(key)}`);
        const stored = query(`SELECT ${field} || '|' || ${spec.upload.field} FROM ${tableOf(key)} WHERE ${key} = ${id}`);
        check(mended === `${saved[action]} (MessageClass)` && stored.startsWith(`${spec.fields[field]}|`) && stored.endsWith("/unkept.txt"),
            `in Chromium, the mended save on ${page} says "${mended}", storing ${stored}`);
    }
    fs.rmSync(folder, { recursive: true, force: true });

    // The password page leads to the login page, which says what the save did.
    const passwordPage = pages.find((page) => /ChangePassword_formUpdate\.aspx$/i.test(page));
    await open(passwordPage);
    await fill(fieldsOf(nameOf(passwordPage).toLowerCase()));
    const changed = await act("Update");
    check(changed === `${saved.Update} (MessageClass)` && tab.url().endsWith("/Login.aspx"),
        `in Chromium, the password page's save says "${changed}" on ${tab.url()}`);
    await login();
}

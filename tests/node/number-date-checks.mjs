// Runs the checks that the written pages apply to a typed box over edge texts, with the support
// tree's validate.js and simplecalendar.js:
//   node number-date-checks.mjs <KestraneWeavoFiles folder> <date format> <texts> <scripts>
// The texts, and two scripts for each check (a ValidateData() of the ASP.NET page on
// document.aspnetForm, the classic page's checks on formName), are separated by NUL characters.
// Prints a line for each check and text: the ASP.NET page's alert, empty for a text taken; after
// a tab the classic page's where it does not take the same (one that checks no typed box takes
// every text).
import fs from "node:fs";
import path from "node:path";
import vm from "node:vm";

const [filesFolder, format, textsFile, scriptsFile] = process.argv.slice(2);
const [texts, scripts] = [textsFile, scriptsFile].map((file) => fs.readFileSync(file, "utf8").split("\0"));

const context = vm.createContext({ document: {} });
for (const name of ["simplecalendar.js", "validate.js"])
    vm.runInContext(fs.readFileSync(path.join(filesFolder, "includes", "JS", name), "utf8"), context, { filename: name });

// The verdict of a check function run on a form whose one box holds the text.
function verdict(run, box, text) {
    let alerted = "";
    context.alert = (message) => { alerted = alerted || String(message); };
    return run({ [box]: { value: text, focus() {} } }) === true ? "" : alerted || "refused without a message";
}

const lines = [];
for (let i = 0; i < scripts.length; i += 2) {
    const aspnet = vm.runInContext(`(function(form) { document.aspnetForm = form; ${scripts[i]}\nreturn ValidateData(); })`, context);
    const classicScript = scripts[i + 1].replace(/<% = glb_dateFormat%>/g, JSON.stringify(format));
    const classic = vm.runInContext(`(function(formName) { ${classicScript}\nreturn true; })`, context);
    const box = /formName\.(ctl00_KestraneWeavoContent_\w+)/.exec(scripts[i])?.[1] ?? "";
    const classicBox = /formName\.(\w+)/.exec(classicScript)?.[1] ?? "";
    for (const text of texts) {
        const [said, classicSaid] = [verdict(aspnet, box, text), verdict(classic, classicBox, text)];
        const agree = (classicSaid === "") === (said === "" || !classicScript.includes("validateString"));
        lines.push(agree ? said : `${said}\t${classicSaid}`);
    }
}
console.log(lines.join("\n"));

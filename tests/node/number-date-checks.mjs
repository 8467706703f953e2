// Runs the checks that the written pages apply to a typed box over edge texts, with the support
// tree's validate.js and simplecalendar.js, and prints each verdict:
//   node number-date-checks.mjs <KestraneWeavoFiles folder> <checks.json>
// checks.json holds "format" (the project's date format), "texts" and "checks", each check an
// "id" and the "aspnet" and "classic" scripts: a ValidateData() of the ASP.NET page on
// document.aspnetForm, and the classic page's checks on formName. Prints a line for each check and
// text: "id<TAB>text index<TAB>ASP.NET verdict<TAB>classic verdict", a verdict being "" for a
// text taken and the alert shown otherwise.
import fs from "node:fs";
import path from "node:path";
import vm from "node:vm";

const [filesFolder, checksFile] = process.argv.slice(2);
const { format, texts, checks } = JSON.parse(fs.readFileSync(checksFile, "utf8"));

const context = vm.createContext({ document: {} });
for (const name of ["simplecalendar.js", "validate.js"])
    vm.runInContext(fs.readFileSync(path.join(filesFolder, "includes", "JS", name), "utf8"), context, { filename: name });

// The verdict of a check function run on a form whose one box holds the text.
function verdict(run, box, text) {
    let alerted = "";
    context.alert = (message) => { alerted = alerted || String(message); };
    const form = { [box]: { value: text, focus() {} } };
    const taken = run(form);
    return taken === true ? "" : alerted || "refused without a message";
}

const lines = [];
for (const check of checks) {
    const aspnet = vm.runInContext(`(function(form) { document.aspnetForm = form; ${check.aspnet}\nreturn ValidateData(); })`, context);
    const classicScript = check.classic.replace(/<% = glb_dateFormat%>/g, JSON.stringify(format));
    const classic = vm.runInContext(`(function(formName) { ${classicScript}\nreturn true; })`, context);
    const box = /formName\.(ctl00_KestraneWeavoContent_\w+)/.exec(check.aspnet)?.[1] ?? "";
    const classicBox = /formName\.(\w+)/.exec(check.classic)?.[1] ?? "";
    texts.forEach((text, i) => lines.push([check.id, i, verdict(aspnet, box, text), verdict(classic, classicBox, text)].join("\t")));
}
console.log(lines.join("\n"));

// Reads a JSON array of [latitude, longitude] pairs on standard input and writes the time zone of
// each (the tz-lookup package's answer) as a JSON array of names on standard output.
// Usage: node tz_zones.js <tz-lookup package folder>
"use strict";
const path = require("path");
const tzlookup = require(path.resolve(process.argv[2], "tz.js"));
let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => { input += chunk; });
process.stdin.on("end", () => {
    const zones = JSON.parse(input).map(([lat, lon]) => {
        try {
            return tzlookup(lat, lon);
        } catch (e) {
            return "";
        }
    });
    process.stdout.write(JSON.stringify(zones));
});

// Each line of standard input in the Revised Romanization, by es-hangul's
// romanize: an RR romanizer that is not TARVIK's.
const { romanize } = require("es-hangul");
const lines = require("fs").readFileSync(0, "utf8").split("\n");
if (lines.length && lines[lines.length - 1] === "") lines.pop();
process.stdout.write(lines.map((l) => romanize(l)).join("\n") + "\n");

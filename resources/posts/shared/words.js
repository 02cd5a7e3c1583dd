
// Words and blocks, as every built-in definition writes them. The host speaks millimetres.

var RAPID = 0;
var FEED = 1;

var words;

function outputUnit() {
    return outputMetric ? 1 : 25.4;
}

// A word that the machine remembers, and that is written only when its text changes.
function Formatter(letter, digits, unit) {
    this.letter = letter;
    this.digits = digits;
    this.unit = unit;
    this.reset();
}

// Makes sure that the next value is written.
Formatter.prototype.reset = function () {
    this.lastValue = undefined;
    this.lastText = "--";
};

Formatter.prototype.format = function (value) {
    if (value === undefined) {
        this.reset();
        return "";
    }
    // Making the text is what takes the time in a long program.
    if (value === this.lastValue)
        return "";
    this.lastValue = value;

    var text = (value / this.unit).toFixed(this.digits);
    if (text === this.lastText)
        return "";
    this.lastText = text;
    return this.letter + text;
};

function makeWords() {
    var digits = outputMetric ? 3 : 4;
    words = {
        x: new Formatter("X", digits, outputUnit()),
        y: new Formatter("Y", digits, outputUnit()),
        z: new Formatter("Z", digits, outputUnit()),
        f: new Formatter("F", 1, outputUnit()),
        s: new Formatter("S", 0, 1),
        t: new Formatter("T", 0, 1),
        g: new Formatter("G", 0, 1)
    };
}

function always(formatter, value) {
    formatter.reset();
    return formatter.format(value);
}

// After a tool change the machine may stand anywhere.
function forgetPositionAndFeed() {
    words.x.reset();
    words.y.reset();
    words.z.reset();
    words.f.reset();
}

function isNewTool() {
    return toolNumber !== state.lastTool || forceToolChange;
}

function writeModes() {
    writeLn("G90");
    writeLn(outputMetric ? "G21" : "G20");
}

function writeRapid(x, y, z) {
    writeLn(words.g.format(RAPID) + words.x.format(x) + words.y.format(y) + words.z.format(z));
}

function writeFeed(x, y, z, feed) {
    var axes = words.x.format(x) + words.y.format(y) + words.z.format(z);
    if (axes)
        writeLn(words.g.format(FEED) + axes + words.f.format(feed));
}

function onClose() {
    if (state.spindleOn)
        writeLn("M05");
    writeLn("M02");
}

function onTerminate() {
}

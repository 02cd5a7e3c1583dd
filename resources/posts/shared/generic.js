
// Plain G-code: no machine coordinates, short comments, and a pause in place of a tool changer.

var LONGEST_COMMENT = 12;

var state;

function onOpen() {
    makeWords();
    state = { lastTool: -1, spindleOn: false, lastSpeed: undefined };
    writeModes();
}

function onComment(text) {
    if (text.length > LONGEST_COMMENT)
        text = text.substring(0, LONGEST_COMMENT - 3) + "...";
    writeLn("(" + text + ")");
}

var onLinear = writeFeed;

// Where the operator has left the cutter, at the start or after a pause for a tool, is not known: a rapid that names
// all three axes would travel and change height at once, and could sweep the cutter through the stock or a clamp.
function onRapid(x, y, z) {
    var travels = x !== undefined || y !== undefined;
    if (travels && z !== undefined && words.z.lastValue === undefined)
        writeLn(words.g.format(RAPID) + words.z.format(z));
    writeRapid(x, y, z);
}

function onSpindleSpeed(speed) {
    if (speed === state.lastSpeed)
        return;
    if (speed > 0)
        writeLn((state.spindleOn ? "" : "M03") + always(words.s, speed));
    else
        writeLn("M05");
    state.spindleOn = speed > 0;
    state.lastSpeed = speed;
}

function onSection() {
    if (!isNewTool())
        return;
    state.lastTool = toolNumber;
    onSpindleSpeed(0);
    writeLn("M0 ;" + always(words.t, toolNumber));

    // The operator jogs during the pause, which also changes the motion mode.
    forgetPositionAndFeed();
    words.g.reset();
}

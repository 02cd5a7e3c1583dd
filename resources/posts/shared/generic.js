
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
var onRapid = writeRapid;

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

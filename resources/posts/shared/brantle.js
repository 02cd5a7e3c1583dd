
// Brantle's machines. They are homed, so the cutter can lift in machine coordinates to clear the workholding.

var SAFE_MACHINE_Z = -5;

var state;

function sizeText(millimetres) {
    return (millimetres / outputUnit()).toFixed(outputMetric ? 2 : 3);
}

function sizesText(sizes, suffix) {
    return sizes.map(function (size) { return sizeText(size) + (suffix || ""); }).join(", ");
}

function writeStock() {
    var unit = outputMetric ? "mm" : "in";
    onComment("stockMin:" + sizesText([stockMinX, stockMinY, stockMinZ], unit));
    onComment("stockMax:" + sizesText([stockMaxX, stockMaxY, stockMaxZ], unit));
    onComment("STOCK/BLOCK," + sizesText([stockMaxX - stockMinX, stockMaxY - stockMinY, stockMaxZ - stockMinZ]) +
              "," + sizesText([-stockMinX, -stockMinY, -stockMinZ]));
}

function moveToSafeZ() {
    if (state.atSafeHeight)
        return;
    onComment("Move to safe Z to avoid workholding");
    writeLn("G53G0Z" + (SAFE_MACHINE_Z / outputUnit()).toFixed(3));
    words.g.reset();
    words.z.reset();
    state.atSafeHeight = true;
}

function onOpen() {
    makeWords();
    state = { atSafeHeight: false, lastTool: -1, spindleOn: false };
    onComment("Design File: " + sourceFilename);
    writeStock();
    writeModes();
    moveToSafeZ();
}

function onComment(text) {
    writeLn("(" + text + ")");
}

// From the safe height the cutter first crosses, and only then descends.
function onLinear(x, y, z, feed) {
    if (state.atSafeHeight) {
        onComment("PREPOSITION FOR PLUNGE");
        writeLn(words.g.format(FEED) + words.x.format(x) + words.y.format(y) + words.f.format(feed));
        state.atSafeHeight = false;
    }
    writeFeed(x, y, z, feed);
}

function onRapid(x, y, z) {
    if (state.atSafeHeight) {
        onComment("PREPOSITION FOR RAPID PLUNGE");
        writeRapid(x, y);
        state.atSafeHeight = false;
    }
    writeRapid(x, y, z);
}

function onSpindleSpeed(speed) {
    state.spindleOn = speed > 0;
    writeLn(state.spindleOn ? "M03" + always(words.s, speed) : "M05");
}

function onSection() {
    if (!isNewTool())
        return;
    state.lastTool = toolNumber;
    onSpindleSpeed(0);
    moveToSafeZ();
    onComment("TOOL/MILL," + sizesText([toolDiameter, toolCornerRadius, toolFluteLength]) + ", " +
              toolAngle.toFixed(2));
    writeLn("M6" + always(words.t, toolNumber));
    forgetPositionAndFeed();
}

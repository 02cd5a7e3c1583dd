#include "output/CPostBrantle.h"

#include "foundation/Log.h"
#include "machining/CTool.h"
#include "output/PostText.h"

#include <fmt/format.h>

namespace {

constexpr std::size_t ReservedCharacters = 1'000'000;
/// In machine coordinates, whose zero is the top of the travel.
constexpr double SafeMachineZ = -5.0;
constexpr int RapidMode = 0;
constexpr int FeedMode = 1;

} // namespace

std::shared_ptr<CPostBrantle> makeBuiltinPost(int outputUnits)
{
    auto post = std::make_shared<CPostBrantle>();
    post->setInputUnits(kr::Dimension::Millimetres);
    post->setOutputUnits(outputUnits);
    return post;
}

void CPostBrantle::Begin()
{
    PostProcessor::Begin();
    program.reserve(ReservedCharacters);
}

bool CPostBrantle::Finish()
{
    if (spindleOn)
        writeSpindle(0);
    writeLine("M02");
    started = false;
    kr::LogInfo("CPostBrantle LOG:");
    kr::LogInfo(log);
    return true;
}

void CPostBrantle::SetStock(const Point& min, const Point& max)
{
    if (!accepts(min) || !accepts(max))
        return;
    stockMin = toMillimetres(min);
    stockMax = toMillimetres(max);
}

void CPostBrantle::SetSourceFilename(const std::string& name)
{
    sourceFilename = SanitizePostText(name);
}

void CPostBrantle::SetHome(const Point&)
{
    kr::LogFixme(__LINE__, __FILE__, "Unimplemented CPostBrantle::SetHome()");
}

bool CPostBrantle::Open()
{
    resetWords();
    atSafeHeight = false;
    spindleOn = false;
    lastToolNumber = -1;

    writeComment("Design File: " + sourceFilename);
    writeStock();
    writeLine("G90");
    writeLine(outputMetric ? "G21" : "G20");
    MoveToSafeZ();
    return true;
}

void CPostBrantle::Retract()
{
    if (running())
        linear(Point(position.XY(), retractHeight));
}

void CPostBrantle::Plunge(double z)
{
    if (!running() || !accepts({z}))
        return;
    position.z = toMillimetres(z);
    if (atSafeHeight) {
        writeComment("PREPOSITION FOR PLUNGE");
        writeFeed(takeXY(position), plungeRate);
        atSafeHeight = false;
    }
    writeFeed(takeXYZ(position), plungeRate);
}

void CPostBrantle::Rapid(const Point& to)
{
    if (running())
        rapid(toMillimetres(to));
}

void CPostBrantle::RapidXY(const Point& to)
{
    if (running())
        rapidXY(toMillimetres(to));
}

void CPostBrantle::RapidZ(double z)
{
    if (running())
        rapid(Point(position.XY(), toMillimetres(z)));
}

void CPostBrantle::Linear(const Point& to)
{
    if (running())
        linear(toMillimetres(to));
}

bool CPostBrantle::ToolChange(std::shared_ptr<CTool> tool)
{
    if (!running() || !tool)
        return false;
    if (const ToolSizes sizes = sizesInMillimetres(*tool);
        !accepts({sizes.diameter, sizes.cornerRadius, sizes.fluteLength, tool->GetTaperAngle()}))
        return false;
    const bool differs = takeTool(tool);
    if (differs || tool->GetToolNumber() != lastToolNumber)
        writeToolBlock(*tool);
    writeSpindle(tool->GetRPM());
    return true;
}

bool CPostBrantle::Comment(const char* text)
{
    writeComment(SanitizePostText(text));
    return true;
}

void CPostBrantle::resetWords()
{
    const int decimals = outputMetric ? 3 : 4;
    wordX = ModalWord('X', decimals, outputUnit());
    wordY = ModalWord('Y', decimals, outputUnit());
    wordZ = ModalWord('Z', decimals, outputUnit());
    wordF = ModalWord('F', 1, outputUnit());
    wordG = ModalWord('G', 0);
}

void CPostBrantle::writeStock()
{
    const std::string_view unit = outputMetric ? "mm" : "in";
    writeComment("stockMin:" + sizesText(stockMin, unit));
    writeComment("stockMax:" + sizesText(stockMax, unit));
    writeComment("STOCK/BLOCK," + sizesText(stockMax - stockMin) + "," + sizesText(-stockMin));
}

void CPostBrantle::writeToolBlock(const CTool& tool)
{
    lastToolNumber = tool.GetToolNumber();
    writeSpindle(0);
    MoveToSafeZ();

    const ToolSizes sizes = sizesInMillimetres(tool);
    writeComment(fmt::format("TOOL/MILL,{}, {}, {}, {}", sizeText(sizes.diameter), sizeText(sizes.cornerRadius),
                             sizeText(sizes.fluteLength), FormatFixed(tool.GetTaperAngle(), 2)));
    writeLine(fmt::format("M6T{}", lastToolNumber));

    // The machine leaves its place to change and measure the tool.
    for (ModalWord* word : {&wordX, &wordY, &wordZ, &wordF})
        word->forget();
}

void CPostBrantle::writeSpindle(int rpm)
{
    spindleOn = rpm > 0;
    writeLine(spindleOn ? fmt::format("M03S{}", rpm) : "M05");
}

void CPostBrantle::MoveToSafeZ()
{
    if (atSafeHeight)
        return;
    writeComment("Move to safe Z to avoid workholding");
    writeLine("G53G0Z" + FormatFixed(SafeMachineZ / outputUnit(), 3));
    wordZ.forget();
    wordG.forget();
    atSafeHeight = true;
}

void CPostBrantle::preposition(const Point& target, std::string_view reason)
{
    if (!atSafeHeight)
        return;
    writeComment(reason);
    rapidXY(target);
    atSafeHeight = false;
}

void CPostBrantle::rapidXY(const Point& to)
{
    if (!accepts(to))
        return;
    position = Point(to.XY(), position.z);
    if (const std::string axes = takeXY(to); !axes.empty())
        writeLine(wordG.take(RapidMode) + axes);
    wordZ.forget();
}

void CPostBrantle::rapid(const Point& to)
{
    if (!accepts(to))
        return;
    position = to;
    preposition(to, "PREPOSITION BEFORE RAPID PLUNGE");
    if (const std::string axes = takeXYZ(to); !axes.empty())
        writeLine(wordG.take(RapidMode) + axes);
}

void CPostBrantle::linear(const Point& to)
{
    if (!accepts(to))
        return;
    position = to;
    preposition(to, "PREPOSITION FOR LINEAR MOVE");
    writeFeed(takeXYZ(to), feedRate);
}

void CPostBrantle::writeFeed(const std::string& axes, double rate)
{
    if (!axes.empty())
        writeLine(wordG.take(FeedMode) + axes + wordF.take(rate));
}

void CPostBrantle::writeLine(std::string_view line)
{
    if (started && !isBlankLine(line))
        program.append(line).push_back('\n');
}

void CPostBrantle::writeComment(std::string_view text)
{
    if (!text.empty())
        writeLine(fmt::format("({})", text));
}

std::string CPostBrantle::takeXY(const Point& to)
{
    return wordX.take(to.x) + wordY.take(to.y);
}

std::string CPostBrantle::takeXYZ(const Point& to)
{
    return takeXY(to) + wordZ.take(to.z);
}

std::string CPostBrantle::sizeText(double millimetres) const
{
    return FormatFixed(millimetres / outputUnit(), outputMetric ? 2 : 3);
}

std::string CPostBrantle::sizesText(const Point& sizes, std::string_view suffix) const
{
    return fmt::format("{1}{0}, {2}{0}, {3}{0}", suffix, sizeText(sizes.x), sizeText(sizes.y), sizeText(sizes.z));
}

double CPostBrantle::outputUnit() const
{
    return outputMetric ? 1.0 : kr::MillimetresPerInch;
}

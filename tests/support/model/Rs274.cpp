/*
 * Runs G-code through the rs274 executable and rebuilds the moves from the calls it prints.
 * interpret() writes the program, a tool table and a variables file to a temporary folder, starts
 * the interpreter there and feeds its output line by line to Machine. Machine keeps the current
 * unit, feed, spindle and tool, and stamps them on each move. Trouble with the interpreter or the
 * program comes back as a refused Run, whereas an input file that cannot be written fails the test
 * case. Run::cut() replays the moves on a Stock.
 */
#include "support/model/Rs274.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <set>

namespace rs274 {
namespace {

constexpr double InchInMillimetres = 25.4;
constexpr int PatienceMs = 120'000;

QString interpreterPath()
{
    return QStandardPaths::findExecutable("rs274");
}

void store(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    REQUIRE(file.open(QIODevice::WriteOnly));
    REQUIRE(file.write(bytes) == bytes.size());
}

QList<int> numbersAfter(const QString& prefix, const std::string& program)
{
    // Matches at the start of a line only: "M6T3" gives 3, "N10 M6T3" gives nothing. The prefix
    // goes into the pattern unescaped, so it must not contain special characters. Order and
    // duplicates are kept.
    const QRegularExpression pattern('^' + prefix + "(\\d+)", QRegularExpression::MultilineOption);
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(QString::fromStdString(program)))
        numbers.append(match.captured(1).toInt());
    return numbers;
}

/// The interpreter refuses a tool that its table lacks. Sizes do not matter to it without cutter compensation.
QByteArray toolTable(const std::string& program)
{
    const QList<int> changes = numbersAfter("M6T", program);
    QString table;
    int pocket = 0;
    // The set drops repeated tools and sorts the rest: changes to 5, 2 and 5 become "T2 P1 D0" and
    // "T5 P2 D0".
    for (const int tool : std::set(changes.begin(), changes.end()))
        table += QString("T%1 P%2 D0\n").arg(tool).arg(++pocket);
    return table.toUtf8();
}

/// The first work offset, which the interpreter reads in inches. Without it a G53 move would land in the stock.
QByteArray variables()
{
    // A HomeHeight of 100 is written as -3.937007874, which puts the program's zero 100 mm below
    // the machine's.
    return "5223 " + QByteArray::number(-HomeHeight / InchInMillimetres, 'f', 9) + '\n';
}

/// Follows the calls that the interpreter prints, such as "12 N..... STRAIGHT_FEED(1.0, 2.0, -0.5, ...)".
class Machine {
public:
    explicit Machine(const std::string& program) : toolsAtPauses(numbersAfter("M0 ;T", program)) {}

    void obey(const QByteArray& line)
    {
        const qsizetype open = line.indexOf('(');
        if (open < 0)
            return;
        // The name is the last word before the bracket, which skips the numbering in front of it.
        // Lines without a bracket have already been ignored.
        const QByteArray call = line.first(open).split(' ').last();
        const QList<QByteArray> arguments = line.sliced(open + 1).chopped(1).split(',');
        // A missing argument reads as 0. The unit is the one in force when the call is printed, so
        // it must be tracked in the order of the output.
        const auto length = [&](int index) { return arguments.value(index).toDouble() * unit; };

        if (call == "STRAIGHT_FEED" || call == "STRAIGHT_TRAVERSE") {
            const Point to(length(0), length(1), length(2));
            moves.push_back({call == "STRAIGHT_TRAVERSE", to, feedRate, spindleOn ? spindleSpeed : 0.0, tool});
        } else if (call == "USE_LENGTH_UNITS") {
            unit = arguments.first() == "CANON_UNITS_INCHES" ? InchInMillimetres : 1.0;
        } else if (call == "SET_FEED_RATE") {
            feedRate = length(0);
        } else if (call == "SET_SPINDLE_SPEED") {
            // The last argument is the speed, whether or not a spindle number stands before it.
            spindleSpeed = arguments.last().toDouble();
        } else if (call == "START_SPINDLE_CLOCKWISE" || call == "STOP_SPINDLE_TURNING") {
            spindleOn = call.startsWith("START");
        } else if (call == "SELECT_TOOL") {
            tool = arguments.first().toInt();
        } else if (call == "PROGRAM_STOP" && !toolsAtPauses.isEmpty()) {
            // Stops take the numbers found in the program text in order; when none are left, the
            // tool stays as it is.
            tool = toolsAtPauses.takeFirst();
        } else if (call == "PROGRAM_END") {
            ended = true;
        }
    }

    std::vector<Move> moves;
    bool ended = false;

private:
    QList<int> toolsAtPauses;
    double unit = 1.0;
    double feedRate = 0.0;
    double spindleSpeed = 0.0;
    bool spindleOn = false;
    int tool = 0;
};

Run refused(const QString& complaint)
{
    return {false, complaint.toStdString(), {}};
}

} // namespace

doctest::skip needed()
{
    return doctest::skip(interpreterPath().isEmpty() && !qEnvironmentVariableIsSet("CI"));
}

void Run::cut(Stock& stock, const std::map<int, Cutter>& cutters) const
{
    // Rises on the spot before crossing to the program's zero, so that the way home does not run
    // diagonally through the stock.
    stock.rapid(Point(stock.position().XY(), HomeHeight));
    stock.rapid(Point(0.0, 0.0, HomeHeight));
    for (const Move& move : moves) {
        if (const auto cutter = cutters.find(move.tool); cutter != cutters.end())
            stock.setCutter(cutter->second);
        if (move.rapid)
            stock.rapid(move.to);
        else
            stock.feed(move.to);
    }
}

Run interpret(const std::string& program)
{
    if (interpreterPath().isEmpty())
        return refused("rs274 is not installed; it comes with linuxcnc-uspace");

    const QTemporaryDir folder;
    store(folder.filePath("job.nc"), QByteArray::fromStdString(program));
    store(folder.filePath("tools.tbl"), toolTable(program));
    store(folder.filePath("machine.var"), variables());

    // The interpreter maps its tool table to a file in the home folder, which parallel runs must not share.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder.path());
    environment.insert("LC_ALL", "C");

    // Declared after the folder and so destroyed before it: on a timeout the process is killed
    // before its files are removed.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(interpreterPath(), {"-t", "tools.tbl", "-v", "machine.var", "-g", "job.nc"});
    // With its input closed, the interpreter meets an end of file instead of waiting for someone
    // to type.
    process.closeWriteChannel();
    if (!process.waitForFinished(PatienceMs))
        return refused(process.errorString());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return refused(QString::fromUtf8(process.readAllStandardError()));

    Machine machine(program);
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        machine.obey(line);
    // An exit code of 0 is not enough: the moves count only if PROGRAM_END was among the calls.
    if (!machine.ended)
        return refused("the program has no end");
    return {true, {}, std::move(machine.moves)};
}

Run interpretFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? interpret(file.readAll().toStdString()) : refused(file.errorString());
}

} // namespace rs274

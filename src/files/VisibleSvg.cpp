#include "files/VisibleSvg.h"

#include "files/SvgNumbers.h"
#include "files/SvgStyleSheet.h"
#include "files/SvgTags.h"
#include "files/SvgTransform.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

namespace {

/// Uses within what a use places, and so on. No drawing nests them this deep; one that does is refused rather than
/// imported with parts missing.
constexpr int MaxUseDepth = 32;
/// Elements that uses may place in all. Far more than any real drawing repeats, and reached by a file of uses of uses
/// of uses long before the copies could exhaust memory or keep the parser busy for minutes.
constexpr qsizetype MaxPlacedElements = 200'000;
/// What the copies may add to the text, for the same reason: a few uses of one very long path.
constexpr qsizetype MaxPlacedBytes = qsizetype{64} << 20;
/// The parser keeps the state of 127 levels within the drawing's own, and a shape takes one of them while it is read:
/// groups nested more deeply than this would lose their transform and style.
constexpr int MaxParserGroups = 126;

/// The words that show that a drawing needs rewriting. Most need none, and reach the parser as they came.
const QStringList Triggers = {"<use", "visibility", "<pattern", "<symbol", "<marker", "<clipPath", "<mask"};
/// The style sheet properties that decide what is drawn.
const QStringList SheetProperties = {"display", "visibility"};
/// Their content is drawn only where something refers to it.
const QSet<QString> NeverDrawn = {"pattern", "symbol", "marker", "clipPath", "mask"};
/// Within definitions the parser skips every opening tag, yet still acts on the closing tags of these: a group's drops
/// the transform and style of the group around the definitions, and a definition's ends all definitions. There they
/// stand for their content alone.
const QSet<QString> Containers = {"defs", "g", "a", "svg"};
/// The parser reads the attributes of these into the state of the group around them, where a transform would move,
/// and a display hide, all that follows; to a viewer they place and hide nothing.
const QSet<QString> PaintServers = {"linearGradient", "radialGradient", "stop"};
const QStringList PaintServerLeaks = {"transform", "display"};
/// What the parser lets what a group holds take of the group's presentation, unless it sets its own.
const QSet<QString> HandedDown = {"fill",           "fill-opacity",    "fill-rule",         "font-size",
                                  "opacity",        "stroke",          "stroke-dasharray",  "stroke-dashoffset",
                                  "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "stroke-opacity",
                                  "stroke-width"};
const QSet<QString> Shapes = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
/// What a use says of its own placement, rather than of the style of what it places.
const QSet<QString> UsePlacement = {"id", "x", "y", "width", "height", "href", "xlink:href", "transform"};
/// The same for a symbol, whose place the use decides.
const QSet<QString> ViewportPlacement = {"id", "x", "y", "width", "height", "viewBox", "preserveAspectRatio"};

using Attributes = QList<std::pair<QString, QString>>;

struct Element {
    QString name;
    Attributes attributes;
    std::vector<int> children;
    /// False for a shape that a viewer does not draw because a number that it needs cannot be read.
    bool drawable = true;

    /// Empty when absent.
    QString attribute(QStringView key) const
    {
        const auto found = std::ranges::find(attributes, key, &std::pair<QString, QString>::first);
        return found == attributes.end() ? QString() : found->second;
    }

    /// From the style attribute when it names the property, for it wins over the attribute of the same name.
    QString property(QStringView key) const { return styleDeclaration(key).value_or(attribute(key)); }

    /// The last declaration of `key` in the style attribute.
    std::optional<QString> styleDeclaration(QStringView key) const
    {
        std::optional<QString> value;
        for (const QString& declaration : attribute(u"style").split(';')) {
            const qsizetype colon = declaration.indexOf(':');
            if (colon > 0 && QStringView(declaration).first(colon).trimmed() == key)
                value = declaration.mid(colon + 1).trimmed();
        }
        return value;
    }

    /// Every declaration of `key` in the style attribute, in order, which it leaves without them.
    QStringList takeStyleDeclarations(QStringView key)
    {
        const auto style = std::ranges::find(attributes, QStringView(u"style"), &std::pair<QString, QString>::first);
        if (style == attributes.end())
            return {};
        QStringList taken;
        QStringList kept;
        for (const QString& declaration : style->second.split(';')) {
            const qsizetype colon = declaration.indexOf(':');
            if (colon > 0 && QStringView(declaration).first(colon).trimmed() == key)
                taken.append(declaration.mid(colon + 1));
            else
                kept.append(declaration);
        }
        style->second = kept.join(';');
        return taken;
    }

    void removeAttribute(QStringView key)
    {
        attributes.removeIf([&](const auto& each) { return each.first == key; });
    }

    /// Sets `key` in the style attribute, in place of every other setting of it, so that the parser and the
    /// rewriting read the same.
    void overrideProperty(const QString& key, const QString& value)
    {
        QStringList declarations;
        for (const QString& declaration : attribute(u"style").split(';')) {
            const qsizetype colon = declaration.indexOf(':');
            const bool setsKey = colon > 0 && QStringView(declaration).first(colon).trimmed() == key;
            if (!setsKey && !declaration.trimmed().isEmpty())
                declarations.append(declaration);
        }
        declarations.append(key + ':' + value);
        removeAttribute(key);
        // In its place, for the parser lets whichever comes later of a style and an attribute win.
        const auto style = std::ranges::find(attributes, QStringView(u"style"), &std::pair<QString, QString>::first);
        if (style == attributes.end())
            attributes.append({"style", declarations.join(';')});
        else
            style->second = declarations.join(';');
    }
};

struct Drawing {
    /// The root comes first.
    std::vector<Element> elements;
    /// The first element that has the id, as a viewer finds it.
    QHash<QString, int> byId;
};

/// Gives each element the display and visibility that the style sheets give it, where they win over its own.
/// As in any viewer, a rule wins over the attribute of the same name, and over the style attribute only when it is
/// important and the style attribute's declaration is not.
void applyStyleSheet(Drawing& drawing, const SvgStyleSheet& sheet)
{
    static const QRegularExpression important("!\\s*important$", QRegularExpression::CaseInsensitiveOption);
    for (Element& element : drawing.elements) {
        for (const QString& property : SheetProperties) {
            const std::optional<SvgStyleSheet::Declaration> rule =
                sheet.find(property, element.name, element.attribute(u"id"), element.attribute(u"class"));
            if (!rule)
                continue;
            const std::optional<QString> own = element.styleDeclaration(property);
            if (own && (!rule->important || important.match(*own).hasMatch()))
                continue;
            element.overrideProperty(property, rule->value);
        }
    }
}

/// Gives each element the transform that a transform declaration in its style gives it, as an attribute that the
/// parser reads as it should. As the viewer draws it, the transform attribute wins over the style, and of several
/// declarations the last that can be read.
void applyStyleTransforms(Drawing& drawing)
{
    for (Element& element : drawing.elements) {
        const QStringList declarations = element.takeStyleDeclarations(u"transform");
        if (declarations.isEmpty() ||
            std::ranges::any_of(element.attributes, [](const auto& each) { return each.first == u"transform"; }))
            continue;
        for (const QString& declaration : declarations | std::views::reverse) {
            if (const std::optional<QString> transform = transformFromStyle(declaration)) {
                element.attributes.append({"transform", *transform});
                break;
            }
        }
    }
}

/// Gives a shape with a number that cannot be read what a viewer draws of it, in place of the 0 that the parser would
/// read: path data up to its first error, no line or list of points at all, and the initial value of a rectangle's,
/// circle's or ellipse's length, whose other radius an ellipse's radius takes. Whether anything changed.
bool mendUnreadableNumbers(Element& element)
{
    if (element.name == u"path") {
        const QString data = element.attribute(u"d");
        const std::optional<QString> drawn = drawnPathData(data);
        if (!drawn)
            return false;
        element.removeAttribute(u"d");
        element.attributes.append({"d", *drawn});
        return true;
    }
    if (element.name == u"polyline" || element.name == u"polygon") {
        element.drawable = !hasUnreadablePoint(element.attribute(u"points"));
        return !element.drawable;
    }
    const auto unreadable = [&](QStringView key) {
        return std::ranges::any_of(
            element.attributes, [&](const auto& each) { return each.first == key && !isReadableLength(each.second); });
    };
    if (element.name == u"line") {
        element.drawable = !std::ranges::any_of(QStringList{"x1", "y1", "x2", "y2"}, unreadable);
        return !element.drawable;
    }
    static const QHash<QString, QStringList> lengths = {
        {"rect", {"x", "y", "width", "height", "rx", "ry"}},
        {"circle", {"cx", "cy", "r"}},
        {"ellipse", {"cx", "cy", "rx", "ry"}},
    };
    bool changed = false;
    for (const QString& key : lengths.value(element.name)) {
        if (!unreadable(key))
            continue;
        const QString other = key == u"rx" ? "ry" : key == u"ry" ? "rx" : QString();
        const QString otherValue = element.attribute(other);
        element.removeAttribute(key);
        if (element.name == u"ellipse" && !other.isEmpty() && !otherValue.isEmpty() && !unreadable(other))
            element.attributes.append({key, otherValue});
        changed = true;
    }
    return changed;
}

/// Whether a shape holds a number that the parser would read as 0 where a viewer does not.
bool hasUnreadableNumbers(const QByteArray& text)
{
    QXmlStreamReader reader(QString::fromUtf8(text));
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || !Shapes.contains(reader.qualifiedName().toString()))
            continue;
        Element element{reader.qualifiedName().toString(), {}, {}};
        for (const QXmlStreamAttribute& each : reader.attributes())
            element.attributes.append({each.qualifiedName().toString(), each.value().toString()});
        if (mendUnreadableNumbers(element))
            return true;
    }
    return false;
}

/// Style elements of another language than CSS are no style sheet.
bool isStyleSheet(const Element& element)
{
    const QString type = element.attribute(u"type").trimmed();
    return element.name == u"style" && (type.isEmpty() || type.compare(u"text/css", Qt::CaseInsensitive) == 0);
}

std::optional<Drawing> treeOf(const QByteArray& text)
{
    // Decoded already: an encoding that the declaration names does not apply any more.
    QXmlStreamReader reader(QString::fromUtf8(text));
    // Names stay as they are written, for the parser compares them so.
    reader.setNamespaceProcessing(false);
    Drawing drawing;
    SvgStyleSheet sheet;
    std::vector<int> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const int index = static_cast<int>(drawing.elements.size());
            Element element{reader.qualifiedName().toString(), {}, {}};
            for (const QXmlStreamAttribute& each : reader.attributes())
                element.attributes.append({each.qualifiedName().toString(), each.value().toString()});
            if (const QString id = element.attribute(u"id"); !id.isEmpty() && !drawing.byId.contains(id))
                drawing.byId.insert(id, index);
            if (!open.empty())
                drawing.elements[open.back()].children.push_back(index);
            drawing.elements.push_back(std::move(element));
            open.push_back(index);
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        } else if (token == QXmlStreamReader::Characters && !open.empty() &&
                   isStyleSheet(drawing.elements[open.back()])) {
            sheet.add(reader.text());
        }
    }
    // What stands before a fault is read; the writing closes what is still open.
    if (drawing.elements.empty())
        return std::nullopt;
    for (Element& element : drawing.elements) {
        if (Shapes.contains(element.name))
            mendUnreadableNumbers(element);
        // The style wins over the attribute, which the parser would let win when it comes later.
        if (element.styleDeclaration(u"display"))
            element.removeAttribute(u"display");
    }
    if (!sheet.isEmpty())
        applyStyleSheet(drawing, sheet);
    applyStyleTransforms(drawing);
    return drawing;
}

/// In user units, at 96 dots to the inch. Percentages are of `whole`; what cannot be read is `absent`.
double lengthOf(QStringView text, double whole, double absent = 0.0)
{
    const std::pair<QStringView, double> units[] = {{u"px", 1.0},         {u"mm", 96.0 / 25.4}, {u"cm", 96.0 / 2.54},
                                                    {u"in", 96.0},        {u"pt", 96.0 / 72.0}, {u"pc", 16.0},
                                                    {u"%", whole / 100.0}};
    text = text.trimmed();
    double factor = 1.0;
    for (const auto& [unit, perUnit] : units) {
        if (text.endsWith(unit)) {
            text.chop(unit.size());
            factor = perUnit;
            break;
        }
    }
    bool isNumber = false;
    const double length = text.toDouble(&isNumber) * factor;
    return isNumber && std::isfinite(length) ? length : absent;
}

std::optional<QRectF> viewBoxOf(const Element& element)
{
    static const QRegularExpression separators("[\\s,]+");
    const QStringList numbers = element.attribute(u"viewBox").split(separators, Qt::SkipEmptyParts);
    if (numbers.size() != 4)
        return std::nullopt;
    double box[4];
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        box[i] = numbers[i].toDouble(&isNumber);
        if (!isNumber || !std::isfinite(box[i]))
            return std::nullopt;
    }
    if (!(box[2] > 0.0 && box[3] > 0.0))
        return std::nullopt;
    return QRectF(box[0], box[1], box[2], box[3]);
}

/// What percentages of the drawing's own lengths are of.
QSizeF viewportOf(const Element& root)
{
    if (const std::optional<QRectF> box = viewBoxOf(root))
        return box->size();
    return {lengthOf(root.attribute(u"width"), 0.0), lengthOf(root.attribute(u"height"), 0.0)};
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

/// Fits the view box into the viewport as `preserveAspectRatio` says: centred and whole unless told otherwise.
QByteArray fitTransform(const QRectF& box, const QSizeF& viewport, const QString& aspect)
{
    double sx = viewport.width() / box.width();
    double sy = viewport.height() / box.height();
    double alignX = 0.5;
    double alignY = 0.5;
    if (!aspect.contains("none")) {
        sx = sy = aspect.contains("slice") ? std::max(sx, sy) : std::min(sx, sy);
        alignX = aspect.contains("xMin") ? 0.0 : aspect.contains("xMax") ? 1.0 : 0.5;
        alignY = aspect.contains("YMin") ? 0.0 : aspect.contains("YMax") ? 1.0 : 0.5;
    }
    const double tx = alignX * (viewport.width() - box.width() * sx) - box.x() * sx;
    const double ty = alignY * (viewport.height() - box.height() * sy) - box.y() * sy;
    return "matrix(" + number(sx) + " 0 0 " + number(sy) + " " + number(tx) + " " + number(ty) + ")";
}

bool isHidden(const Element& element, bool inherited)
{
    const QString visibility = element.property(u"visibility");
    if (visibility == u"hidden" || visibility == u"collapse")
        return true;
    return visibility == u"visible" ? false : inherited;
}

QByteArray escaped(const QString& value)
{
    return value.toUtf8().replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

/// Writes the drawing without recursion, so that neither deep nesting nor long chains of uses can exhaust the stack.
class Writer {
public:
    explicit Writer(const Drawing& drawing)
        : m_drawing(drawing), m_viewport(viewportOf(drawing.elements.front())), m_open(drawing.elements.size(), 0)
    {
    }

    /// Why the drawing was refused, if it was.
    const char* refusal() const { return m_refusal; }

    std::optional<QByteArray> write()
    {
        const Element& root = m_drawing.elements.front();
        openTag(root.name, root.attributes, false);
        push({.element = 0, .hidden = isHidden(root, false), .closing = closingTag(root.name)});
        while (!m_frames.empty()) {
            Frame& top = m_frames.back();
            const std::vector<int>& children = m_drawing.elements[top.element].children;
            if (top.placed >= 0 && top.next == 0) {
                ++top.next;
                visit(top.placed, Frame(top));
            } else if (top.placed < 0 && top.next < children.size()) {
                visit(children[top.next++], Frame(top));
            } else {
                m_output += top.closing;
                --m_open[top.element];
                m_frames.pop_back();
            }
            if (m_refusal)
                return std::nullopt;
        }
        return m_output;
    }

private:
    /// What groups hand down to what they hold where the parser has no levels left for them, and so are not written.
    struct Inherited {
        /// The groups written around, each on a level of the parser's.
        int groups = 0;
        /// The placement of the groups around that are not written.
        QTransform placement;
        /// Their presentation, for a shape to take where it sets none of its own.
        Attributes presentation;
        /// Whether one of them is not displayed, which hides all that it holds.
        bool undisplayed = false;
    };

    struct Frame {
        int element;
        /// Set for the group that stands for a use: its one child is what the use refers to.
        int placed = -1;
        std::size_t next = 0;
        bool hidden = false;
        /// How many uses placed this.
        int useDepth = 0;
        /// Uses here place nothing: only what refers to the definitions draws them.
        bool inDefinitions = false;
        QByteArray closing = {};
        Inherited inherited = {};
    };

    void visit(int index, const Frame& parent)
    {
        const Element& element = m_drawing.elements[index];
        const bool hidden = isHidden(element, parent.hidden);
        if (parent.placed >= 0 && (element.name == u"symbol" || element.name == u"svg"))
            placeViewport(index, parent, hidden);
        else if (parent.inDefinitions && Containers.contains(element.name))
            push({.element = index,
                  .hidden = hidden,
                  .useDepth = parent.useDepth,
                  .inDefinitions = true,
                  .closing = {},
                  .inherited = parent.inherited});
        else if (element.name == u"use" && !parent.inDefinitions)
            place(index, parent, hidden);
        else if (element.name == u"svg")
            placeNested(index, parent, hidden);
        else if (!NeverDrawn.contains(element.name) && element.name != u"use" && element.drawable &&
                 !((hidden || parent.inherited.undisplayed) && Shapes.contains(element.name))) {
            // A link is a group to a viewer; the parser knows no links, and would drop their transform and style.
            const QString name = element.name == u"a" ? QStringLiteral("g") : element.name;
            Frame frame{.element = index,
                        .hidden = hidden,
                        .useDepth = parent.useDepth,
                        .inDefinitions = parent.inDefinitions || element.name == u"defs",
                        .closing = closingTag(name),
                        .inherited = parent.inherited};
            if (name == u"g") {
                pushGroup(std::move(frame), element.attributes, parent.useDepth > 0);
                return;
            }
            const Attributes attributes = PaintServers.contains(name) ? paintServerAttributes(element)
                                          : Shapes.contains(name)     ? inheritedBy(element, parent.inherited)
                                                                      : element.attributes;
            openTag(name, attributes, parent.useDepth > 0);
            push(std::move(frame));
        }
    }

    /// A group at the use's place, with its style, around what it refers to. An element that is being written
    /// already, the use's own ancestors among them, would contain itself, and is left out as a viewer leaves it out.
    void place(int index, const Frame& parent, bool hidden)
    {
        const Element& use = m_drawing.elements[index];
        QString reference = use.attribute(u"href");
        if (reference.isEmpty())
            reference = use.attribute(u"xlink:href");
        const int target = reference.startsWith('#') ? m_drawing.byId.value(reference.mid(1), -1) : -1;
        if (target < 0 || m_open[target] > 0)
            return;
        if (parent.useDepth == MaxUseDepth) {
            m_refusal = SvgUsesTooDeep;
            return;
        }

        Attributes attributes;
        for (const auto& attribute : use.attributes) {
            if (!UsePlacement.contains(attribute.first))
                attributes.append(attribute);
        }
        const QString offset =
            QString::fromLatin1("translate(" + number(lengthOf(use.attribute(u"x"), m_viewport.width())) + " " +
                                number(lengthOf(use.attribute(u"y"), m_viewport.height())) + ")");
        attributes.append({"transform", readableTransform(use.attribute(u"transform")) + " " + offset});
        pushGroup({.element = index,
                   .placed = target,
                   .hidden = hidden,
                   .useDepth = parent.useDepth + 1,
                   .inherited = parent.inherited},
                  attributes, true);
    }

    /// A symbol's content, its view box fitted to the size that the use gives it.
    void placeViewport(int index, const Frame& parent, bool hidden)
    {
        const Element& use = m_drawing.elements[parent.element];
        const Element& viewport = m_drawing.elements[index];
        Attributes attributes;
        for (const auto& attribute : viewport.attributes) {
            if (!ViewportPlacement.contains(attribute.first) && attribute.first != u"transform")
                attributes.append(attribute);
        }
        // A drawing's own transform places it, view box and all; a viewer gives a symbol none.
        QString transform = viewport.name == u"svg" ? readableTransform(viewport.attribute(u"transform")) : QString();
        if (const std::optional<QRectF> box = viewBoxOf(viewport)) {
            const auto side = [&](QStringView name, double whole) {
                const QString own = use.attribute(name);
                return lengthOf(own.isEmpty() ? viewport.attribute(name) : own, whole, whole);
            };
            const QSizeF size(side(u"width", m_viewport.width()), side(u"height", m_viewport.height()));
            if (size.width() > 0.0 && size.height() > 0.0)
                transform += ' ' + fitTransform(*box, size, viewport.attribute(u"preserveAspectRatio"));
        }
        if (!transform.trimmed().isEmpty())
            attributes.append({"transform", transform});
        pushGroup({.element = index, .hidden = hidden, .useDepth = parent.useDepth, .inherited = parent.inherited},
                  attributes, true);
    }

    /// A drawing within the drawing, as a group at its place with its view box fitted to its size. The parser would
    /// take its size for that of the whole drawing, and its style for that of what follows it.
    void placeNested(int index, const Frame& parent, bool hidden)
    {
        const Element& viewport = m_drawing.elements[index];
        Attributes attributes;
        for (const auto& attribute : viewport.attributes) {
            if (!ViewportPlacement.contains(attribute.first) && attribute.first != u"transform")
                attributes.append(attribute);
        }
        // Its own transform places it, view box and all, in one attribute: the parser would read a second one too,
        // but no reader of XML could.
        QByteArray transform = readableTransform(viewport.attribute(u"transform")).toUtf8() + " translate(" +
                               number(lengthOf(viewport.attribute(u"x"), m_viewport.width())) + " " +
                               number(lengthOf(viewport.attribute(u"y"), m_viewport.height())) + ")";
        if (const std::optional<QRectF> box = viewBoxOf(viewport)) {
            const QSizeF size(lengthOf(viewport.attribute(u"width"), m_viewport.width(), m_viewport.width()),
                              lengthOf(viewport.attribute(u"height"), m_viewport.height(), m_viewport.height()));
            if (size.width() > 0.0 && size.height() > 0.0)
                transform += ' ' + fitTransform(*box, size, viewport.attribute(u"preserveAspectRatio"));
        }
        attributes.append({"transform", QString::fromLatin1(transform)});
        pushGroup({.element = index,
                   .hidden = hidden,
                   .useDepth = parent.useDepth,
                   .inDefinitions = parent.inDefinitions,
                   .inherited = parent.inherited},
                  attributes, false);
    }

    static Attributes paintServerAttributes(Element element)
    {
        for (const QString& key : PaintServerLeaks) {
            element.takeStyleDeclarations(key);
            element.attributes.removeIf([&](const auto& each) { return each.first == key; });
        }
        return element.attributes;
    }

    void push(Frame frame)
    {
        ++m_open[frame.element];
        m_frames.push_back(std::move(frame));
    }

    /// A group, written where the parser has a level left for it. Beyond, what it holds takes its placement and
    /// presentation in its place, as the parser would have given them.
    void pushGroup(Frame frame, const Attributes& attributes, bool placed)
    {
        Inherited& inherited = frame.inherited;
        if (inherited.groups < MaxParserGroups) {
            openTag("g", attributes, placed);
            ++inherited.groups;
            frame.closing = "</g>";
        } else {
            handDown(inherited, attributes);
            if (placed)
                countPlaced(0);
            frame.closing = {};
        }
        push(std::move(frame));
    }

    /// Adds a group's own to what the groups around it hand down.
    static void handDown(Inherited& inherited, const Attributes& attributes)
    {
        const auto take = [&](const QString& key, const QString& value) {
            if (key == u"display" && value == u"none")
                inherited.undisplayed = true;
            if (!HandedDown.contains(key))
                return;
            const auto set = std::ranges::find(inherited.presentation, key, &std::pair<QString, QString>::first);
            if (set == inherited.presentation.end())
                inherited.presentation.append({key, value});
            else
                set->second = value;
        };
        // In their order, for the later of an attribute and a style declaration wins.
        for (const auto& [key, value] : attributes) {
            if (key == u"transform") {
                inherited.placement = transformOf(value) * inherited.placement;
            } else if (key == u"style") {
                for (const QString& declaration : value.split(';')) {
                    const qsizetype colon = declaration.indexOf(':');
                    if (colon > 0)
                        take(declaration.first(colon).trimmed(), declaration.mid(colon + 1).trimmed());
                }
            } else {
                take(key, value);
            }
        }
    }

    /// A shape's attributes with what the groups around it hand down: their presentation before its own, which
    /// wins, and their placement around its own.
    static Attributes inheritedBy(const Element& shape, const Inherited& inherited)
    {
        if (inherited.presentation.isEmpty() && inherited.placement.isIdentity())
            return shape.attributes;
        Attributes attributes;
        for (const auto& each : inherited.presentation) {
            if (!std::ranges::any_of(shape.attributes, [&](const auto& own) { return own.first == each.first; }))
                attributes.append(each);
        }
        for (const auto& each : shape.attributes) {
            if (each.first != u"transform")
                attributes.append(each);
        }
        attributes.append(
            {"transform", matrixOf(inherited.placement) + ' ' + readableTransform(shape.attribute(u"transform"))});
        return attributes;
    }

    /// A placement as a transform list. A number beyond what a double holds stays beyond what the parser holds.
    static QString matrixOf(const QTransform& matrix)
    {
        QString list = QStringLiteral("matrix(");
        for (const double value : {matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), matrix.dx(), matrix.dy()}) {
            list += QString::fromLatin1(std::isfinite(value) ? number(value)
                                                             : QByteArray(value < 0.0 ? "-1e999" : "1e999"));
            list += u' ';
        }
        list.back() = u')';
        return list;
    }

    void openTag(const QString& name, const Attributes& attributes, bool placed)
    {
        const qsizetype start = m_output.size();
        m_output += '<' + name.toUtf8();
        // Past as many as the parser reads, only those that it reads, so that it reads them all.
        const bool crowded = attributes.size() > ParserAttributes;
        for (const auto& [key, value] : attributes) {
            const QByteArray written = key.toUtf8();
            if (!crowded || isReadSvgAttribute(written))
                m_output += ' ' + written + "=\"" + escaped(value) + '"';
        }
        m_output += '>';
        if (placed)
            countPlaced(m_output.size() - start);
    }

    void countPlaced(qsizetype bytes)
    {
        m_placedBytes += bytes;
        if (++m_placedElements > MaxPlacedElements || m_placedBytes > MaxPlacedBytes)
            m_refusal = SvgUsesTooMany;
    }

    static QByteArray closingTag(const QString& name) { return "</" + name.toUtf8() + '>'; }

    const Drawing& m_drawing;
    const QSizeF m_viewport;
    /// How often each element is being written at the moment.
    std::vector<int> m_open;
    std::vector<Frame> m_frames;
    QByteArray m_output;
    qsizetype m_placedElements = 0;
    qsizetype m_placedBytes = 0;
    const char* m_refusal = nullptr;
};

/// Whether a tag of the given name opens somewhere in `text`.
bool opens(QByteArrayView text, QByteArrayView name)
{
    const QByteArray tag = '<' + name.toByteArray();
    for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + 1)) {
        const qsizetype next = at + tag.size();
        if (next == text.size() || QByteArrayView(" \t\r\n>/").contains(text[next]))
            return true;
    }
    return false;
}

/// Whether definitions hold groups or definitions of their own, roughly: more than the parser can follow.
bool hasContainersInDefinitions(const QByteArray& text)
{
    constexpr QByteArrayView opening("<defs");
    for (qsizetype open = text.indexOf(opening); open >= 0;) {
        const qsizetype close = text.indexOf("</defs", open);
        const qsizetype end = close < 0 ? text.size() : close;
        const QByteArrayView inside = QByteArrayView(text).sliced(open + opening.size(), end - open - opening.size());
        if (opens(inside, "defs") || opens(inside, "g"))
            return true;
        open = close < 0 ? -1 : text.indexOf(opening, close);
    }
    return false;
}

/// Whether a gradient or a stop carries what the parser would apply to the shapes around it.
bool hasPaintServerLeaks(const QByteArray& text)
{
    for (const QString& server : PaintServers) {
        const QByteArray tag = '<' + server.toUtf8();
        for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + 1)) {
            const qsizetype end = text.indexOf('>', at);
            const QByteArrayView inside = QByteArrayView(text).sliced(at, (end < 0 ? text.size() : end) - at);
            if (std::ranges::any_of(PaintServerLeaks,
                                    [&](const QString& key) { return inside.contains(key.toUtf8()); }))
                return true;
        }
    }
    return false;
}

/// Whether an element sets its display both in its style and as an attribute.
bool setsDisplayTwice(const QByteArray& text)
{
    static const QRegularExpression twice("<[^<>]*\\sstyle\\s*=\\s*(\"[^\"<>]*|'[^'<>]*)display[^<>]*>",
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression attribute("\\sdisplay\\s*=");
    if (!text.contains("display"))
        return false;
    for (QRegularExpressionMatchIterator tags = twice.globalMatch(QString::fromUtf8(text)); tags.hasNext();) {
        if (tags.next().captured().contains(attribute))
            return true;
    }
    return false;
}

/// Whether the parser would lose what groups nested more deeply than it keeps give what they hold, or miss
/// attributes behind as many as it reads.
bool outgrowsParser(const SvgTags& tags)
{
    // The root stands around the groups. Elements of other kinds count as well: links and drawings within the
    // drawing become groups.
    return tags.deepestNesting > MaxParserGroups + 1 || tags.mostAttributes > ParserAttributes;
}

bool needsRewriting(const QByteArray& text)
{
    const bool nested = text.indexOf("<svg", text.indexOf("<svg") + 1) >= 0;
    // Visibility is a trigger of its own.
    const bool sheet = text.contains("<style") && text.contains("display");
    return nested || sheet || opens(text, "a") || hasContainersInDefinitions(text) || declaresStyleTransform(text) ||
           hasPaintServerLeaks(text) ||
           std::ranges::any_of(Triggers, [&](const QString& word) { return text.contains(word.toUtf8()); }) ||
           setsDisplayTwice(text) || hasUnreadableNumbers(text);
}

std::optional<QByteArray> rewritten(const SvgTags& tags, XmlForm form, QString* refusal)
{
    const QByteArray& text = tags.text;
    // Broken text is always rewritten, for the parser would read on past the fault.
    if (form == XmlForm::WellFormed && !outgrowsParser(tags) && !needsRewriting(text))
        return text;
    const std::optional<Drawing> drawing = treeOf(text);
    if (!drawing)
        return form == XmlForm::WellFormed ? std::optional(text) : std::nullopt;
    Writer writer(*drawing);
    std::optional<QByteArray> written = writer.write();
    if (!written && refusal)
        *refusal = QString::fromLatin1(writer.refusal());
    return written;
}

} // namespace

std::optional<QByteArray> visibleSvg(const SvgTags& drawing, XmlForm form, QString* refusal)
{
    std::optional<QByteArray> visible = rewritten(drawing, form, refusal);
    if (visible)
        *visible = withReadableTransforms(std::move(*visible));
    return visible;
}

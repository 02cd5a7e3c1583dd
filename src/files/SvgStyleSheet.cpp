/*
 * Reduces style sheets to the winning display and visibility declarations, then answers which one
 * applies to an element. Adding a sheet strips its comments, walks its top-level blocks and passes
 * each plain rule on to be split into selectors and declarations. Winners are kept in one hash,
 * keyed by kind of selector, property and name, so a lookup needs only a few probes. Sheets must
 * be added in document order, because a running number decides between otherwise equal rules.
 */
#include "files/SvgStyleSheet.h"

#include <QRegularExpression>
#include <QStringList>

#include <tuple>

namespace {

/// The properties that decide whether a viewer draws an element.
const QStringList Properties = {"display", "visibility"};

/// `css` without comments and without the markers that hide a sheet from old readers.
QString withoutComments(QStringView css)
{
    QString plain;
    plain.reserve(css.size());
    qsizetype at = 0;
    while (at < css.size()) {
        const qsizetype open = css.indexOf(u"/*", at);
        if (open < 0) {
            plain += css.sliced(at);
            break;
        }
        plain += css.sliced(at, open - at);
        plain += u' ';
        const qsizetype close = css.indexOf(u"*/", open + 2);
        at = close < 0 ? css.size() : close + 2;
    }
    return plain.replace(QStringLiteral("<!--"), QStringLiteral(" "))
        .replace(QStringLiteral("-->"), QStringLiteral(" "));
}

/// Just past the brace that closes the block opening at `open`, or the end.
qsizetype afterBlock(QStringView css, qsizetype open)
{
    // `open` must stand on the brace itself, so that the depth is 1 before any closing brace is
    // met.
    int depth = 0;
    for (qsizetype at = open; at < css.size(); ++at) {
        if (css[at] == u'{')
            ++depth;
        else if (css[at] == u'}' && --depth == 0)
            return at + 1;
    }
    return css.size();
}

} // namespace

void SvgStyleSheet::add(QStringView css)
{
    const QString plain = withoutComments(css);
    const QStringView text(plain);
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at].isSpace()) {
            ++at;
            continue;
        }
        const bool atRule = text[at] == u'@';
        if (atRule) {
            // A statement such as an import ends at its semicolon, and holds no rules.
            const qsizetype semicolon = text.indexOf(u';', at);
            if (semicolon >= 0 && !text.sliced(at, semicolon - at).contains(u'{')) {
                at = semicolon + 1;
                continue;
            }
        }
        const qsizetype open = text.indexOf(u'{', at);
        if (open < 0)
            break;
        const qsizetype end = afterBlock(text, open);
        // A block cut off by the end of the text still counts: "a{display:none" has no brace to
        // leave out, so all 12 characters after the opening one are its declarations.
        const qsizetype close = text[end - 1] == u'}' ? end - 1 : end;
        // The rules inside a media query or the like hold only where it does, which a drawing cut on a machine
        // cannot tell; they are left out.
        if (!atRule)
            addRule(text.sliced(at, open - at), text.sliced(open + 1, close - open - 1));
        at = end;
    }
}

void SvgStyleSheet::addRule(QStringView selectors, QStringView declarations)
{
    // Group 1 is the kind and group 2 the name. "g", ".off" and "#top" match; "*", "g.off" and "g
    // .off" do not.
    static const QRegularExpression simple(
        "^([.#]?)(-?[_a-zA-Z\\x{80}-\\x{10FFFF}][-_a-zA-Z0-9\\x{80}-\\x{10FFFF}]*)$");
    static const QRegularExpression important("!\\s*important$", QRegularExpression::CaseInsensitiveOption);

    // Within one rule the later declaration wins, unless only the earlier is important.
    QHash<QString, Declaration> declared;
    for (const QStringView declaration : declarations.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QString property = declaration.first(colon).trimmed().toString().toLower();
        if (!Properties.contains(property))
            continue;
        Declaration value{declaration.sliced(colon + 1).trimmed().toString()};
        if (const QRegularExpressionMatch mark = important.match(value.value); mark.hasMatch()) {
            value.important = true;
            // "none !important" is stored as "none", with the flag carrying the rest.
            value.value = value.value.first(mark.capturedStart()).trimmed();
        }
        if (const auto earlier = declared.constFind(property);
            earlier == declared.constEnd() || value.important || !earlier->important)
            declared.insert(property, value);
    }
    if (declared.isEmpty())
        return;

    for (const QStringView selector : selectors.split(u',')) {
        // Selectors of more than one part are not followed: they select nothing here.
        const QRegularExpressionMatch parts = simple.match(selector.trimmed());
        if (!parts.hasMatch())
            continue;
        const QStringView kind = parts.capturedView(1);
        const Selects selects = kind == u"." ? Selects::Class : kind == u"#" ? Selects::Id : Selects::Element;
        // Each accepted selector takes its own number, so "a, .b" uses two. The count runs on
        // across sheets.
        const qsizetype order = m_rules++;
        for (auto each = declared.cbegin(); each != declared.cend(); ++each) {
            const QString key = keyOf(selects, parts.capturedView(2), each.key());
            const auto earlier = m_winners.constFind(key);
            // A later plain declaration cannot displace an important one under the same key.
            if (earlier == m_winners.constEnd() || each->important || !earlier->declaration.important)
                m_winners.insert(key, {*each, order});
        }
    }
}

QString SvgStyleSheet::keyOf(Selects selects, QStringView name, const QString& property)
{
    // The display of class "off" gets the key "1display:off". The leading digit keeps an element,
    // a class and an id of the same name apart.
    return QString::number(static_cast<int>(selects)) + property + u':' + name.toString();
}

// The pointer leads into the hash and holds only until the next rule is added.
const SvgStyleSheet::Rule* SvgStyleSheet::winner(Selects selects, QStringView name, const QString& property) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = m_winners.constFind(keyOf(selects, name, property));
    return found == m_winners.constEnd() ? nullptr : &*found;
}

std::optional<SvgStyleSheet::Declaration> SvgStyleSheet::find(const QString& property, const QString& element,
                                                              const QString& id, QStringView classes) const
{
    if (m_winners.isEmpty())
        return std::nullopt;
    const Rule* best = nullptr;
    Selects bestSelects = Selects::Element;
    const auto consider = [&](Selects selects, QStringView name) {
        const Rule* rule = winner(selects, name, property);
        const auto rank = [](const Rule& each, Selects kind) {
            // Tuples compare from the left: an important class rule (true, Class, 1) beats a plain
            // id rule (false, Id, 5), whatever their order.
            return std::tuple(each.declaration.important, kind, each.order);
        };
        if (rule && (!best || rank(*best, bestSelects) < rank(*rule, selects))) {
            best = rule;
            bestSelects = selects;
        }
    };
    consider(Selects::Element, element);
    consider(Selects::Id, id);
    static const QRegularExpression space("\\s+");
    for (const QStringView name : classes.split(space, Qt::SkipEmptyParts))
        consider(Selects::Class, name);
    if (!best)
        return std::nullopt;
    return best->declaration;
}

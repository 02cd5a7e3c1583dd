#pragma once

// What a drawing's style sheets say of whether its elements are drawn: the display and visibility set by rules whose
// selectors name an element, a class or an id. The rest of CSS does not decide what a viewer draws of a drawing that
// is cut, and is left to the parser.

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

class SvgStyleSheet {
public:
    struct Declaration {
        QString value;
        bool important = false;
    };

    /// Adds the rules of one style sheet, after those added before.
    void add(QStringView css);

    bool isEmpty() const { return m_winners.isEmpty(); }

    /// The declaration of `property` that wins among the rules matching an element: important before plain, then an
    /// id before a class before an element name, then the later rule.
    std::optional<Declaration> find(const QString& property, const QString& element, const QString& id,
                                    QStringView classes) const;

private:
    /// In increasing specificity.
    enum class Selects { Element, Class, Id };

    struct Rule {
        Declaration declaration;
        /// Where the rule stands among all.
        qsizetype order = 0;
    };

    void addRule(QStringView selectors, QStringView declarations);
    static QString keyOf(Selects selects, QStringView name, const QString& property);
    const Rule* winner(Selects selects, QStringView name, const QString& property) const;

    /// For each selector and property, the rule that wins among those with that selector.
    QHash<QString, Rule> m_winners;
    qsizetype m_rules = 0;
};

#pragma once

#include "commands/model/panes/ComponentPane.h"

#include <vector>

/// The pane of a component that is given by points: they are placed in the design view, and their heights typed here.
class HeightPointsPane : public ComponentPane {
    Q_OBJECT

public:
    double heightOf(int point) const { return m_heights.at(point).value(); }

public slots:
    /// Sends the user to the height of that point.
    virtual void heightSelected(int point);

protected:
    using ComponentPane::ComponentPane;

    /// Makes `edit` the height of the next point. A finished edit checks the pane and marks it changed.
    void addHeight(QLineEdit* edit, double height);
    ValueField& heightField(int point) { return m_heights.at(point); }
    void addHint(const QString& text);

private:
    std::vector<ValueField> m_heights;
    bool m_heightEdited = false;
};

#pragma once

#include "commands/design/create/DrawingCommand.h"
#include "geometry/Point2d.h"

#include <QPointer>

class TwoClickForm;

/// The base of the commands that draw a shape with two clicks, or make it at once from their parameters.
/// The first click adds the element, which then follows the pointer; the second puts it on the undo history.
class TwoClickCommand : public DrawingCommand {
    Q_OBJECT

public:
    bool onEnterPressed() override { return true; }

protected:
    virtual TwoClickForm* createForm() const = 0;
    /// What the first click shows.
    virtual ElementGeometryPtr seedAt(const Point2d& point) const = 0;
    virtual ElementGeometryPtr shapeBetween(const Point2d& first, const Point2d& second,
                                            Qt::KeyboardModifiers modifiers) const = 0;
    /// For a run with parameters: how many it needs at least, the complaint about fewer, and what they describe.
    virtual int parameterCount() const = 0;
    virtual QString tooFewParametersText() const = 0;
    virtual ElementGeometryPtr shapeFromParameters(const CadCommandContext& context) const = 0;

    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override;
    bool handleHover(CADMouseEvent& event) override;
    bool handleClick(CADMouseEvent& event) override;

private:
    Result createFromParameters(const CadCommandContext& context);
    void follow(const CADMouseEvent& event);

    QPointer<TwoClickForm> m_form;
    Point2d m_firstPoint;
};

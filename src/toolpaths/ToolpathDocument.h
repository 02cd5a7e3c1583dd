#pragma once

#include "elements/DocElementEx.h"
#include "foundation/ExpressionContext.h"

#include <memory>

class ToolpathManager;
class vlArtDoc;
struct Bounds2d;

/// All that toolpaths know of the design they belong to. CADDoc is one, and documents these operations; pass it
/// wherever this is asked for. For the interface thread only: a calculation is handed ToolpathInputs instead.
class ToolpathDocument {
public:
    virtual ToolpathManager* toolpathManager() const = 0;

    virtual DocElementExPtr elementById(const QString& id) const = 0;
    virtual ElementList elementsOnLayer(const QString& layerId) const = 0;
    virtual std::shared_ptr<vlArtDoc> artDoc() const = 0;

    virtual ExpressionContextConstPtr expressionContext() const = 0;
    virtual Bounds2d currentTileBounds() const = 0;
    virtual double thickness() const = 0;
    virtual double tolerance() const = 0;
    virtual double retract() const = 0;

    virtual void reportError(const QString& title, const QString& message) = 0;

protected:
    ~ToolpathDocument() = default;
};

#pragma once

#include "elements/DocElementEx.h"
#include "elements/IdMap.h"
#include "foundation/ExpressionContext.h"
#include "toolpaths/ToolpathSelection.h"
#include "toolpaths/vlTool.h"

#include <QJsonObject>
#include <QList>
#include <QPointF>

#include <cstdint>
#include <memory>
#include <vector>

class IToolpath;
class ToolpathDocument;
struct ToolpathInputs;
struct ToolpathResult;
namespace kr {
class progress;
}

using ToolpathPtr = std::shared_ptr<const IToolpath>;
using ToolpathList = QList<ToolpathPtr>;

/// What every kind of toolpath has: an identity, a name, the vectors that it machines, and a stored form.
///
/// A toolpath is never changed once it is shared, which is why a worker may calculate it without a lock. To edit one,
/// change a copy() and hand that to ToolpathManager::replaceToolpath.
class IToolpath {
public:
    IToolpath(const IToolpath&) = delete;
    IToolpath& operator=(const IToolpath&) = delete;
    virtual ~IToolpath();

    // Identity

    QString uuid() const { return m_uuid; }
    /// May be null.
    ToolpathDocument* document() const { return m_document; }
    /// The kind as files name it, such as "contour".
    virtual const char* typeIdLiteral() const = 0;
    QString typeId() const { return QString::fromLatin1(typeIdLiteral()); }
    /// The kind as the user knows it, such as "Contour Toolpath".
    virtual const char* typeDisplayName() const = 0;

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    /// The text in the toolpath tree.
    virtual QString displayName() const { return name(); }

    /// A disabled toolpath is neither calculated nor written.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Copies

    /// The same toolpath under the given uuid.
    virtual std::shared_ptr<IToolpath> clone(const QString& uuid) const = 0;
    /// The start of every edit: a private copy with the same uuid.
    std::shared_ptr<IToolpath> copy() const { return clone(m_uuid); }
    /// The new toolpaths that together duplicate this one: one clone, unless the kind comes in linked parts.
    virtual ToolpathList duplicate() const;
    /// The other part, in the document, of a kind that comes in two; otherwise null.
    virtual ToolpathPtr getLinked() const { return nullptr; }
    /// Translates the toolpath's uuid and all that it refers to, for a document into which it is inserted.
    void remapIds(IdMap& map);

    // The vectors. Choosing elements gives up the layers; removing elements does not.

    ToolpathSelection elementsAndLayers() const { return m_selection; }
    /// Stores both lists sorted and without repeats. False when that changes nothing.
    bool setElementsAndLayers(ToolpathSelection selection);
    void copySelectionFrom(const IToolpath& other) { m_selection = other.m_selection; }
    QStringList elementIds() const { return m_selection.elements; }
    bool containsElementId(const QString& id) const;
    void setElements(const ElementList& elements);
    void setElementIds(const QStringList& ids);
    void appendElements(const ElementList& elements);
    void appendElementIds(const QStringList& ids);
    void removeElements(const ElementList& elements);
    void removeElementId(const QString& id);

    // Machining

    /// The first or only tool.
    virtual vlTool tool() const = 0;
    /// Every tool, in cutting order.
    virtual std::vector<vlTool> tools() const { return {tool()}; }
    /// Tabs for the design view to mark, beyond those of the elements.
    virtual QList<QPointF> tabLocations() const { return {}; }
    /// Whether the calculation needs the relief.
    virtual bool usesModel() const { return false; }
    /// Lets the kind evaluate its expressions anew when the document's variables have changed.
    virtual void setExpressionContext(const ExpressionContextConstPtr& context);
    /// Runs on a worker thread, and may read nothing but this toolpath and `inputs`.
    virtual std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                                      const std::shared_ptr<kr::progress>& progress) const = 0;

    // Stored form

    QJsonObject toJson() const;
    /// Reads all but the uuid, which is given to createToolpath. Without "enabled" the toolpath is disabled.
    /// False, reading nothing, when a number in `json` lies outside the coordinate range.
    bool fromJson(const QJsonObject& json);
    /// A hash of all that decides the moves: the stored form without uuid, name and enabled flag.
    std::uint64_t fingerprint() const;
    /// A hash of the whole stored form.
    std::uint64_t jsonHash() const;

protected:
    /// `version` is that of the kind's stored form.
    IToolpath(ToolpathDocument* document, QString uuid, int version);
    IToolpath(const IToolpath& other, QString uuid, int version);

    /// The kind's own keys.
    virtual void writeJson(QJsonObject& json) const = 0;
    virtual bool readJson(const QJsonObject& json, int version) = 0;
    /// Translates the ids that the kind keeps itself.
    virtual void remapExtraIds(IdMap& map);

private:
    int m_version;
    ToolpathDocument* m_document;
    QString m_uuid;
    QString m_name;
    ToolpathSelection m_selection; ///< The elements are always sorted.
    bool m_enabled = true;
};

/// Those of the list that name the element.
ToolpathList toolpathsUsingElement(const ToolpathList& toolpaths, const QString& elementId);
QStringList toolpathUuids(const ToolpathList& toolpaths);

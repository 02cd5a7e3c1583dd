#pragma once

#include "elements/ElementGeometry.h"
#include "elements/IdMap.h"
#include "elements/Layer.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

class DocElementEx;
using DocElementExPtr = std::shared_ptr<DocElementEx>;
using ElementList = QList<DocElementExPtr>;

/// One element of the design: a lasting id, its current shape, a copy of its layer, and its groups.
/// It lives on the interface thread; workers are handed its geometry.
class DocElementEx : public QObject {
    Q_OBJECT

public:
    /// The element starts on a layer that no document has, so that adding it puts it on the active layer.
    DocElementEx(QString id, ElementGeometryPtr geometry);
    static DocElementExPtr create(QString id, ElementGeometryPtr geometry);

    /// A new element with this one's geometry, layer and groups.
    DocElementExPtr copyWithId(const QString& newId) const;
    /// The same with the ids of the element, its layer and its groups translated.
    DocElementExPtr copyWithNewIds(IdMap& map) const;

    const QString& id() const { return m_id; }

    ElementGeometryPtr geometry() const { return m_geometry; }
    /// Signals only when the pointer differs.
    void setGeometry(ElementGeometryPtr geometry);

    Layer layer() const { return m_layer; }
    const QString& layerId() const { return m_layer.uuid; }
    /// Always signals.
    void setLayer(const Layer& layer);

    /// Group ids, innermost first.
    QList<QString> groups() const { return m_groups; }
    const QList<QString>& groupList() const { return m_groups; }
    /// Always signals.
    void setGroups(const QList<QString>& groups);

signals:
    void geometryChanged(ElementGeometryPtr geometry, QString uuid);
    void groupsChanged(DocElementEx* element);
    void layerChanged(DocElementEx* element, Layer newLayer, Layer oldLayer);

private:
    friend bool isLayerVisible(const DocElementExPtr& element);
    friend bool isLayerLocked(const DocElementExPtr& element);

    const QString m_id;
    ElementGeometryPtr m_geometry;
    Layer m_layer;
    QList<QString> m_groups;
};

bool isLayerVisible(const DocElementExPtr& element);
bool isLayerLocked(const DocElementExPtr& element);

bool isGrouped(const DocElementExPtr& element);
/// The outermost group's id; empty when the element is in no group.
QString topGroupId(const DocElementExPtr& element);
bool sameTopGroup(const DocElementExPtr& a, const DocElementExPtr& b);
/// Makes `id` the element's outermost group, unless it is that already.
void addGroup(const DocElementExPtr& element, const QString& id);
/// The list with `id` at its end, unless it is there already.
QList<QString> appendGroupId(QList<QString> groups, const QString& id);
QList<QString> withoutLastGroup(QList<QString> groups);
/// Puts two or more elements into one new outermost group.
void assignNewGroup(const ElementList& elements);
/// Replaces `units` by the sets that move together: first each ungrouped element alone, then the outermost groups,
/// from the end of the list backwards, each led by its last element.
void splitByGroup(const ElementList& elements, std::vector<ElementList>& units);

QRectF elementsBoundingRect(const ElementList& elements);

/// The form in which files and the clipboard hold an element.
QJsonObject elementToJson(const DocElementExPtr& element);
/// `geometry` is what geometryFromJson read from the same object. Null when it is null, when the object has no id, or
/// when it fails holdsElementNumbers.
DocElementExPtr elementFromJson(const QJsonObject& json, ElementGeometryPtr geometry);
/// elementFromJson without holdsElementNumbers, for a reader that has checked the object before.
DocElementExPtr elementFromJsonUnchecked(const QJsonObject& json, ElementGeometryPtr geometry);
/// False when the JSON of an element whose geometry is of the kind `typeName` holds a flag, a text, a null or a list
/// where the element keeps a number, in its geometry (holdsGeometryNumbers) or in its layer's colour. Its readers
/// would have taken 0 or a default there. Safe on any thread.
bool holdsElementNumbers(std::string_view typeName, const QJsonObject& json);

Q_DECLARE_METATYPE(DocElementExPtr)

#pragma once

#include "elements/Layer.h"

#include <QStringList>

#include <vector>

/// Whether the elements of a layer can be selected and new ones drawn on it.
inline bool isEditable(const Layer& layer)
{
    return layer.visible && !layer.locked;
}

/// The layers, with `edit` applied to the one of that id.
template <typename Edit>
std::vector<Layer> withLayerEdited(std::vector<Layer> layers, const QString& id, Edit edit)
{
    for (Layer& layer : layers) {
        if (layer.uuid == id)
            edit(layer);
    }
    return layers;
}

/// The layers of a document in display order, and the rules by which one of them is the active layer.
class LayerStack {
public:
    const std::vector<Layer>& layers() const { return m_layers; }
    QStringList ids() const;
    const QString& activeId() const { return m_activeId; }
    /// Null when there is no such layer.
    const Layer* find(const QString& id) const;

    /// Afterwards the active layer is editable: the one asked for, otherwise another, opened up if need be.
    void replace(std::vector<Layer> layers, const QString& activeId);
    /// Shows and unlocks the layer, which must exist.
    void activate(const QString& id);
    /// Leaves the layer's flags alone.
    void activateFirst();
    /// Leaves an active layer that is not editable for the first that is. False when no layer is editable.
    bool preferEditable();

private:
    std::vector<Layer> m_layers;
    QString m_activeId;
};

#pragma once

#include <QGroupBox>

class VelmoraWindow;

/// The Design tab's layer list, with its buttons to add and to delete a layer.
class LayerPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit LayerPanel(VelmoraWindow* window);
};

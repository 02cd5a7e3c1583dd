/*
 * Declares a pane whose public members carry the pocket settings in and out, with updateWidgets to
 * be called after they are set.
 */
#pragma once

#include "commands/toolpath/forms/ToolpathSettingsPane.h"

/// The pane of the pocket toolpath.
class PocketToolpathPane : public ToolpathSettingsPane {
    Q_OBJECT

public:
    explicit PocketToolpathPane(CADDoc* doc);

    double restDiameter = 6.35; ///< millimetres
    bool restMachining = false;
    bool raster = false;
    bool climb = false;

    void updateWidgets() override;

private:
    // Indices into the pocket type combo, so they must match the order of its entries.
    enum PocketTypeIndex { Offset, Raster };

    void takePocketType();
    bool validate() override;

    FieldGrid* m_settings;
    QComboBox* m_pocketType;
    QComboBox* m_direction = nullptr;
    QGroupBox* m_restBox = nullptr;
    QLineEdit* m_restDiameter = nullptr;
};

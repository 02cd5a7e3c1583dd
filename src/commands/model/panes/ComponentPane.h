#pragma once

#include "forms/SideForm.h"
#include "forms/ValueField.h"

class CADDoc;
class QCheckBox;
class QComboBox;
class VelmoraWindow;

namespace art {
class Component;
}

/// What the panes of the component commands share: the name, merge type and base height, and the buttons Show 3D,
/// Apply and Done. A subclass adds its own fields and then calls addComponentFields() and addButtons().
class ComponentPane : public SideForm {
    Q_OBJECT

public:
    /// Gives the component the name, merge type and base height as they were last applied.
    void storeComponentFields(art::Component& component) const;

public slots:
    /// Apply is enabled while the pane is changed.
    void setChanged();
    void clearChanged();
    /// Emits apply() if every field passes its check. The pane counts as unchanged afterwards either way.
    void doApply();

signals:
    void apply();
    void done();
    void show3d(bool show);

protected:
    static constexpr DimensionRange HeightRange{0.01, 1000, 0.001, 10};
    static constexpr DimensionRange BaseHeightRange{0, 1000, 0, 10};

    /// What Show 3D does with changes that have not been applied.
    enum class Preview { AsApplied, ApplyFirst };

    ComponentPane(const QString& title, VelmoraWindow* window);

    /// Reads the subclass's own fields, and stops at the first that fails its check.
    virtual bool readOwnFields() = 0;
    bool readFields();

    const CADDoc* doc() const { return m_doc; }
    void addComponentFields(const art::Component& component, const DimensionRange& baseHeightRange = BaseHeightRange);
    void addButtons(Preview preview);
    /// A row whose unit label is named `unitsName`.
    QLineEdit* addLength(FieldGrid* grid, const QString& caption, const QString& objectName, const QString& unitsName);

    // Each has every edit of the widget mark the pane changed.
    QLineEdit* watch(QLineEdit* edit);
    QComboBox* watch(QComboBox* combo);
    QCheckBox* watch(QCheckBox* box);
    void watchSelection();

private:
    void onShow3dClicked(Preview preview);
    void onDoneClicked();

    VelmoraWindow* m_window;
    const CADDoc* m_doc;
    QLineEdit* m_name = nullptr;
    QComboBox* m_mergeType = nullptr;
    ValueField m_baseHeight;
    QPushButton* m_applyButton = nullptr;
    bool m_changed = false;
};

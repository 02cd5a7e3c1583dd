#pragma once

#include <QWidget>

class CADDoc;
class QuiGrid;
struct NestSettings;

/// The options of a nest, docked beside the view. It writes every change straight into the settings.
class NestPanel : public QWidget {
    Q_OBJECT

public:
    /// The settings must outlive the panel.
    NestPanel(const CADDoc* doc, NestSettings& settings, QWidget* parent);

signals:
    void accepted();
    void rejected();
    void escaped();

private:
    void addVectorOptions(QuiGrid grid, int vectorCount);
    void addParameters(QuiGrid grid, const CADDoc* doc);

    NestSettings& m_settings;
};

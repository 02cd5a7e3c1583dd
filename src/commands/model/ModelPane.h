#pragma once

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QListView;
class QPushButton;
class TransformRectModel;
class VelmoraWindow;
class vlArtDoc;

/// The Model tab: the relief's components in merge order, the buttons that add to them, and the frame by which the
/// current one is placed in the design view.
class ModelPane : public QWidget {
    Q_OBJECT

public:
    explicit ModelPane(VelmoraWindow* window);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QGroupBox* makeCreateBox();
    QGroupBox* makeListBox();
    QGroupBox* makeCommandBox();
    QGroupBox* makeTransformBox();
    QGroupBox* makeMaterialBox();
    QPushButton* makeShow3dButton();
    QPushButton* makeCommandButton(const char* objectName, const char* icon, const QString& toolTip,
                                   const char* command);

    void modelChanged();
    void onListMenu(const QPoint& position);
    void editComponent(const QString& id);
    void runOnComponent(const std::string& command, const QString& id);
    void setComponentEnabled(const QString& id, bool enabled);
    void showFrame();
    void removeFrame();
    void onClickedAway();

    VelmoraWindow* m_window;
    vlArtDoc* m_relief;
    QListView* m_list = nullptr;
    QGroupBox* m_commandBox = nullptr;
    QGroupBox* m_transformBox = nullptr;
    QPointer<TransformRectModel> m_frame;
};

#pragma once

#include <QApplication>

/// The Qt application, which passes on the desktop's requests to open a file.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}

signals:
    void fileOpenRequested(const QString& path);

protected:
    bool event(QEvent* event) override;
};

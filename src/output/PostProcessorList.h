#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class CPostJavaScript;

inline constexpr char BuiltinPostsFolder[] = ":/r/resources/posts/";

/// What the user is told of a post-processor definition when choosing one.
struct PostProcessorInfo {
    QString name; ///< of the file
    QString description;
    QString notes;
    QString path; ///< begins with a colon for a built-in definition
    QString extension;
    bool loaded = false;
};

/// Every file in `folders`, folder by folder and by name; those that do not load are listed with their error.
/// The application asks for the user's folder and then BuiltinPostsFolder.
QList<PostProcessorInfo> postProcessorList(const QStringList& folders);

/// The definition at `path`, set to take millimetres and write `outputUnits` (a unit code of kr::Dimension).
/// Null when it does not load.
std::shared_ptr<CPostJavaScript> loadPostProcessor(const QString& path, int outputUnits);

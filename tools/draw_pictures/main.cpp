/*
 * Draws the program's pictures and writes them into one folder, the first argument or a built-in
 * default. Each drawing goes straight to a writer that prints file errors and returns false. The
 * results gather in one flag, so a single failure makes the exit code 1 without stopping the other
 * files.
 */
#include "ball.h"
#include "banner.h"
#include "hand_cursor.h"
#include "window_icon.h"
#include "windows_icon_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

bool writeBytes(const QString &path, const std::optional<QByteArray> &bytes)
{
    QFile file(path);
    // Missing bytes are tested before the file is opened, so a failed encoding leaves an existing
    // file untouched. A short write counts as failure too.
    if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePng(const QString &path, const std::optional<QImage> &picture)
{
    if (!picture)
        return false;
    QImageWriter writer(path, "png");
    if (!writer.write(*picture)) {
        std::fprintf(stderr, "draw_pictures: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no screen, only fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    const QDir out(arguments.size() > 1 ? arguments.at(1) : QStringLiteral(DEFAULT_ASSETS_DIR));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "draw_pictures: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }

    bool ok = true;
    // The write stands left of && so that it still runs after an earlier failure; with ok first,
    // one bad ball would skip every later file.
    for (int d = 0; d <= 9; ++d)
        ok = writePng(out.filePath(QString("ball_%1.png").arg(d)), drawBall(d)) && ok;
    ok = writePng(out.filePath("ball_blank.png"), drawBall(std::nullopt)) && ok;
    ok = writePng(out.filePath("banner_zelvor3.png"), drawBanner(3)) && ok;
    ok = writePng(out.filePath("banner_zelvor4.png"), drawBanner(4)) && ok;

    const QImage icon = drawWindowIcon();
    ok = writeBytes(out.filePath("zelvor.ico"), iconFile(icon)) && ok;
    ok = writePng(out.filePath("zelvor.png"), icon) && ok;
    ok = writeBytes(out.filePath("hand.cur"), cursorFile(drawHandCursor(), handCursorHotspot)) && ok;
    return ok ? 0 : 1;
}

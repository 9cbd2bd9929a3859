// The floor for start-up: a bare Qt Widgets window with the program's caption,
// client size and place, and nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zelvor"));
    window.setGeometry(154, 138, 361, 201);
    window.setFixedSize(361, 201);
    window.show();
    return application.exec();
}

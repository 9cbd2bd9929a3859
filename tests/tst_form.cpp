/*
 * Checks how a form finds its controls by name, class and index, and what it reports when one is
 * not there. A small constant layout is handed to Probe, whose two public templates pass the
 * request on to the lookups of forms::Form. The failing lookups travel as functions in a data
 * table, so that one test slot can run each of them and examine the text of the MissingControl it
 * throws.
 */
#include "forms/form.h"

#include <QTest>

#include <array>
#include <functional>
#include <string>

namespace {

// Item 1 of Img1 is stored before item 0, so a lookup that went by position in this list instead
// of by index would be wrong. Label1 has no index, which marks it as a single control.
const std::array<forms::ControlRecord, 3> Controls = {{
    {.name = "Label1", .kind = forms::ControlClass::Label, .place = {0, 0, 600, 300}, .caption = "Ver"},
    {.name = "Img1", .index = 1, .kind = forms::ControlClass::Image, .place = {0, 300, 480, 480}},
    {.name = "Img1", .index = 0, .kind = forms::ControlClass::Image, .place = {0, 300, 480, 480}},
}};

// Built from Controls, so it has to stay below it: objects in one source file are initialised from
// top to bottom.
const forms::FormLayout Layout = {
    .form = {.caption = "Probe", .clientArea = {0, 0, 1500, 1500}, .font = {"ＭＳ ゴシック", 9}},
    .controls = Controls,
};

// A window whose code asks for its controls the way Main does.
class Probe : public forms::Form
{
public:
    Probe() : forms::Form(Layout) {}

    template<typename Kind>
    Kind *single(const char *name) const
    {
        return control<Kind>(name);
    }
    template<typename Kind>
    forms::ControlArray<Kind> array(const char *name) const
    {
        return controlArray<Kind>(name);
    }
};

using Ask = std::function<void(const Probe &)>;

} // namespace

// Has to stand at global scope, outside the unnamed namespace, because it specialises a Qt
// template.
Q_DECLARE_METATYPE(Ask)

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void storedControlsAreFound();
    void aMissingControlStopsTheWindowByName_data();
    void aMissingControlStopsTheWindowByName();
};

void TestForm::storedControlsAreFound()
{
    const Probe window;
    QVERIFY(window.single<forms::Label>("Label1"));
    const forms::ControlArray<forms::Image> images = window.array<forms::Image>("Img1");
    // upperBound() is the highest index, not the number of items: two items give 1.
    QCOMPARE(images.upperBound(), int16_t(1));
    QVERIFY(images.Item(0) != images.Item(1));
}

void TestForm::aMissingControlStopsTheWindowByName_data()
{
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<QString>("named");

    // The lambda is wrapped in Ask because a row's value must have exactly the column's type.
    QTest::newRow("a name the layout lacks")
            << Ask([](const Probe &w) { w.single<forms::CommandButton>("CmdZelvor"); })
            << "no CommandButton named 'CmdZelvor'";
    QTest::newRow("a name of another class")
            << Ask([](const Probe &w) { w.single<forms::Image>("Label1"); }) << "no Image named 'Label1'";
    // Img1 exists and is an Image, but its items carry an index, so asking for it as a single
    // control fails too.
    QTest::newRow("an array as a single control")
            << Ask([](const Probe &w) { w.single<forms::Image>("Img1"); }) << "no Image named 'Img1'";
    QTest::newRow("an array the layout lacks")
            << Ask([](const Probe &w) { w.array<forms::Image>("Img5"); })
            << "no control array of class Image named 'Img5'";
}

void TestForm::aMissingControlStopsTheWindowByName()
{
    QFETCH(Ask, ask);
    QFETCH(QString, named);

    const Probe window;
    try {
        ask(window);
        QFAIL("no error for a control that is not there");
    } catch (const forms::MissingControl &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(named), qPrintable(message));
        // The message must also name the window, here the caption given in Layout.
        QVERIFY2(message.contains(QStringLiteral("'Probe'")), qPrintable(message));
    }
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"

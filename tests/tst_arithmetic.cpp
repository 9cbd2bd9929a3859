/*
 * Checks forms arithmetic at its edges: range errors arrive as a RuntimeError that carries an
 * ErrorNumber, products keep double precision, and conversions to 16 bits either round down or
 * round half to even. The rows of a _data slot feed the slot of the same name, one call per row.
 * Where an error is expected, QFAIL follows the call inside the try block; it returns from the
 * test and does not throw, so the catch block cannot take it for the awaited error.
 */
#include "forms/arithmetic.h"
#include "forms/color.h"
#include "forms/qt/color.h"
#include "forms/runtime_error.h"
#include "forms/variant.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

using forms::ErrorNumber;
using forms::RuntimeError;

// Makes ErrorNumber known to Qt's meta-type system, which addColumn and QFETCH go through.
Q_DECLARE_METATYPE(forms::ErrorNumber)

class TestArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void incrementStopsAtTheTop();
    void multiplyKeepsDoublePrecision();
    void multiplyRaisesOnFloatErrors_data();
    void multiplyRaisesOnFloatErrors();
    void integerPart_data();
    void integerPart();
    void integerPartOutsideSixteenBitsOverflows();
    void variantToInt16_data();
    void variantToInt16();
    void variantOutsideSixteenBitsOverflows();
    void rgbPacksRedGreenBlue();
};

void TestArithmetic::incrementStopsAtTheTop()
{
    int16_t value = 10;
    forms::increment(value);
    QCOMPARE(value, int16_t(11));

    value = std::numeric_limits<int16_t>::max();
    try {
        forms::increment(value);
        QFAIL("no overflow raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), ErrorNumber::Overflow);
    }
    // A refused increment leaves the variable as it was, not wrapped round to -32768.
    QCOMPARE(value, std::numeric_limits<int16_t>::max());
}

void TestArithmetic::multiplyKeepsDoublePrecision()
{
    // 0.7f lies just below 0.7: its exact product lies just below 7, while a
    // product narrowed to single precision rounds up to 7.
    QVERIFY(forms::multiply(0.7f, 10.0f) < 7.0);
    QCOMPARE(0.7f * 10.0f, 7.0f);
}

void TestArithmetic::multiplyRaisesOnFloatErrors_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<ErrorNumber>("error");

    // DBL_MAX times 10 has no finite result and is an overflow, while infinity times zero has no
    // value at all and is reported as an invalid call.
    QTest::newRow("overflow") << DBL_MAX << 10.0 << ErrorNumber::Overflow;
    QTest::newRow("infinity times zero") << std::numeric_limits<double>::infinity() << 0.0
                                         << ErrorNumber::InvalidProcedureCall;
}

void TestArithmetic::multiplyRaisesOnFloatErrors()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(ErrorNumber, error);

    try {
        forms::multiply(left, right);
        QFAIL("no run-time error raised");
    } catch (const RuntimeError &raised) {
        QCOMPARE(raised.number(), error);
    }
    // the status of one multiply does not leak into the next
    QCOMPARE(forms::multiply(0.5, 10.0), 5.0);
}

void TestArithmetic::integerPart_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("whole");

    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("just below seven") << double(0.7f) * 10.0 << 6.0;
    QTest::newRow("just below ten") << double(1.0f - 0x1p-24f) * 10.0 << 9.0;
    QTest::newRow("whole") << 4.0 << 4.0;
    // Rounding goes towards minus infinity: cutting off the fraction of -0.5 would give 0, not -1.
    QTest::newRow("negative goes down") << -0.5 << -1.0;
}

void TestArithmetic::integerPart()
{
    QFETCH(double, value);
    QFETCH(double, whole);

    QCOMPARE(forms::integerPart(value), whole);
    QCOMPARE(forms::integerPartInt16(value), int16_t(whole));
}

void TestArithmetic::integerPartOutsideSixteenBitsOverflows()
{
    // These are the nearest whole numbers outside -32768 to 32767, and NaN, for which every
    // ordered comparison is false, so a plain "too large or too small" test would let it through.
    for (double value : {32768.0, -32769.0, std::nan("")}) {
        try {
            forms::integerPartInt16(value);
            QFAIL(qPrintable(QStringLiteral("no overflow for %1").arg(value)));
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), ErrorNumber::Overflow);
        }
    }
    // The fraction goes before the range is judged: 32767.9 lies above the 16-bit maximum, but its
    // whole part fits.
    QCOMPARE(forms::integerPartInt16(32767.9), int16_t(32767));
}

void TestArithmetic::variantToInt16_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");

    // An empty variant and one that holds 0 both convert to 0, so isEmpty() is what tells these
    // two rows apart.
    QTest::newRow("empty") << true << 0.0f << 0;
    QTest::newRow("zero") << false << 0.0f << 0;
    QTest::newRow("nine") << false << 9.0f << 9;
    // Two halves are needed to show the rule: always rounding up would turn 2.5 into 3, always
    // rounding down would turn 3.5 into 3.
    QTest::newRow("half to even, down") << false << 2.5f << 2;
    QTest::newRow("half to even, up") << false << 3.5f << 4;
}

void TestArithmetic::variantToInt16()
{
    QFETCH(bool, empty);
    QFETCH(float, value);
    QFETCH(int, expected);

    forms::Variant variant;
    if (!empty)
        variant = value;
    QCOMPARE(variant.isEmpty(), empty);
    QCOMPARE(int(variant.toInt16()), expected);
}

void TestArithmetic::variantOutsideSixteenBitsOverflows()
{
    forms::Variant variant;
    variant = 40000.0f;
    QVERIFY_THROWS_EXCEPTION(RuntimeError, variant.toInt16());
    variant = 7.0f; // a new value replaces the old one
    QCOMPARE(variant.toInt16(), int16_t(7));
}

void TestArithmetic::rgbPacksRedGreenBlue()
{
    QCOMPARE(forms::RGB(255, 0, 0), forms::Color(255));
    // Red is the lowest byte, then green, then blue: 19 + 58624 + 1245184 = 1303827. Qt's QRgb has
    // blue lowest, so toQColor below must swap the ends.
    QCOMPARE(forms::RGB(19, 229, 19), forms::Color(19 + 256 * 229 + 65536 * 19));
    QVERIFY(!forms::isSystemColor(forms::RGB(255, 255, 255)));
    QVERIFY(forms::isSystemColor(forms::SystemColor(5)));
    QCOMPARE(forms::qt::toQColor(forms::RGB(19, 229, 19)), QColor(19, 229, 19));
}

QTEST_APPLESS_MAIN(TestArithmetic)
#include "tst_arithmetic.moc"

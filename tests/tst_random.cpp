#include "window/main_window.h"

#include "forms/random.h"

#include <QSet>
#include <QTest>

#include <array>

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void valuesLieInTheUnitInterval();
    void reseedsWithinOneClockTickPartWays();
    void drawsAreUniformAtEveryPosition();
};

void TestRandom::valuesLieInTheUnitInterval()
{
    forms::ClockSeededRandom random;
    for (int i = 0; i < 100000; ++i) {
        if (i % 100 == 0)
            random.reseed();
        const float value = random.next();
        QVERIFY(value >= 0.0f);
        QVERIFY(value < 1.0f);
        // 24 random bits: every value is a whole multiple of 2^-24
        QCOMPARE(value * 0x1p24f, std::floor(value * 0x1p24f));
    }
}

void TestRandom::reseedsWithinOneClockTickPartWays()
{
    forms::ClockSeededRandom random([] { return int64_t(1'700'000'000'000'000'000); });
    QSet<QByteArray> sequences;
    constexpr int reseeds = 2000;
    for (int i = 0; i < reseeds; ++i) {
        random.reseed();
        std::array<float, 4> values{random.next(), random.next(), random.next(), random.next()};
        sequences.insert(QByteArray(reinterpret_cast<const char *>(values.data()), sizeof values));
    }
    QCOMPARE(sequences.size(), reseeds);
}

void TestRandom::drawsAreUniformAtEveryPosition()
{
    // Drawn the way the window draws them: a reseed from the clock at every
    // press. 49 is the chi-square bound (9 degrees of freedom) that a sound
    // generator passes at all four positions but for less than once in a
    // million runs.
    constexpr int draws = 100000;
    constexpr double bound = 49.0;

    Main window;
    window.raiseLoad();
    std::array<std::array<int, 10>, 4> counts{};
    for (int i = 0; i < draws; ++i) {
        window.DrawDigits();
        const std::array<int16_t, 4> digits = window.drawnDigits();
        for (size_t position = 0; position < 4; ++position) {
            QVERIFY(digits[position] >= 0 && digits[position] <= 9);
            ++counts[position][static_cast<size_t>(digits[position])];
        }
    }

    const double expected = draws / 10.0;
    for (size_t position = 0; position < 4; ++position) {
        double chiSquare = 0;
        for (int count : counts[position])
            chiSquare += (count - expected) * (count - expected) / expected;
        QVERIFY2(chiSquare < bound,
                 qPrintable(QStringLiteral("position %1: chi-square %2").arg(position + 1).arg(chiSquare)));
    }
}

QTEST_MAIN(TestRandom)
#include "tst_random.moc"

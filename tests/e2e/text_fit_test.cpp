// Every text of the three screens fits its box at 96 dpi, in the faces that stand in for the
// designed ones: labels keep their designed size and cut off whatever does not fit, so a
// substitute face a little wider than the original would silently lose words.

#include "app/desktop.h"
#include "battle/ammunition.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "forms_runtime/numbers.h"
#include "forms_runtime/program.h"
#include "hosts/qt/application.h"
#include "hosts/qt/conversions.h"
#include "hosts/qt/qt_host.h"
#include "lab/mutations.h"
#include "lab/roles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Shown {
    std::string form, control, text;
};

// Texts the game writes in play, beyond the designs' own captions: every mutant's name and
// description, and the counters at the widest values they can reach.
std::vector<Shown> textsWrittenInPlay()
{
    std::vector<Shown> texts;
    const std::string lab(lab::roles::kForm), battle(battle::roles::kForm);
    for (const lab::Mutation& mutation : lab::mutations()) {
        texts.push_back({lab, std::string(lab::roles::kMutantName), std::string(mutation.name)});
        texts.push_back({lab, std::string(lab::roles::kMutantDescription), std::string(mutation.description)});
    }
    // The hardest hit on an enemy left at exactly 0, which is no victory yet.
    double hardest = 0;
    for (const battle::Shot& shot : battle::kShots)
        if (shot.targetLife == battle::roles::kEnemyLife) hardest = std::max(hardest, shot.damage);
    texts.push_back({battle, std::string(battle::roles::kEnemyLife), forms::numberToText(-hardest)});
    // Move points grow with every enemy turn; a thousand is a very long battle.
    texts.push_back({battle, std::string(battle::roles::kMovePoints), "1000"});
    return texts;
}

constexpr int kLabelFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The text drawn as a label draws it, broken at blanks within its width, but on a picture big
// enough for all of it: what ink falls outside the label's box is what the player never sees.
// Ink rather than font metrics, because a line's descent may hang below the box with nothing
// drawn in it.
QRect inkOutside(const QWidget& label, const QString& text)
{
    QFontMetrics metrics(label.font());
    QRect need = metrics.boundingRect(label.rect(), kLabelFlags, text);
    QImage page(std::max(need.right(), label.width()) + metrics.height(),
                std::max(need.bottom(), label.height()) + metrics.height(), QImage::Format_Grayscale8);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, label.width(), label.height()), kLabelFlags | Qt::TextDontClip, text);
    }
    QRect outside;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((x >= label.width() || y >= label.height()) && qGray(page.pixel(x, y)) < 160)
                outside |= QRect(x, y, 1, 1);
    return outside;
}

// Why the text does not fit the widget, or an empty string when it does.
QString overflow(const QWidget& widget, const QString& text)
{
    QFontMetrics metrics(widget.font());
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        QSize room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
        if (metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height()) return {};
        return QStringLiteral("needs %1 px across, has %2").arg(metrics.horizontalAdvance(text)).arg(room.width());
    }
    if (qobject_cast<const QGroupBox*>(&widget)) {
        if (metrics.horizontalAdvance(text) <= widget.width()) return {};
        return QStringLiteral("needs %1 px across, has %2").arg(metrics.horizontalAdvance(text)).arg(widget.width());
    }
    QRect outside = inkOutside(widget, text);
    if (outside.isEmpty()) return {};
    return QStringLiteral("ink outside its %1 x %2 box, up to %3,%4")
        .arg(widget.width())
        .arg(widget.height())
        .arg(outside.right())
        .arg(outside.bottom());
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        forms::qt::setUpApplication(*qApp, app::kDesktopApplication);
        host.attach(program);
        host.setMessageWatcher([](QMessageBox& box) { box.accept(); });
        app::registerScreens(program);
        program.start(app::kFirstScreen);
        for (std::string_view form : {lab::roles::kForm, battle::roles::kForm}) program.setFormVisible(form, true);
        QApplication::processEvents();
    }

    void designedCaptionsFit()
    {
        QStringList cutOff;
        for (std::string_view formName : program.formNames())
            for (const auto& control : program.findForm(formName)->controls()) {
                auto* captioned = dynamic_cast<const forms::Captioned*>(control.get());
                if (!captioned || captioned->caption().empty()) continue;
                QWidget* widget = host.widget(formName, control->name());
                QVERIFY(widget);
                QString why = overflow(*widget, QString::fromStdString(captioned->caption()));
                if (!why.isEmpty())
                    cutOff << QStringLiteral("%1.%2 \"%3\": %4")
                                  .arg(forms::qt::toQString(formName), QString::fromStdString(control->name()),
                                       QString::fromStdString(captioned->caption()), why);
            }
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral("\n"))));
    }

    void textsWrittenInPlayFit()
    {
        QStringList cutOff;
        for (const Shown& shown : textsWrittenInPlay()) {
            QWidget* widget = host.widget(shown.form, shown.control);
            QVERIFY(widget);
            QString text = QString::fromStdString(shown.text);
            QString why = overflow(*widget, text);
            if (!why.isEmpty())
                cutOff << QStringLiteral("%1.%2 \"%3\": %4")
                              .arg(QString::fromStdString(shown.form), QString::fromStdString(shown.control), text, why);
        }
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral("\n"))));
    }

    // Both checks above pass on a screen that draws no text at all; this one would not.
    void aTextTooLongForItsBoxIsSeen()
    {
        QWidget* description = host.widget(battle::roles::kForm, battle::kStone.description);
        QWidget* stones = host.widget(battle::roles::kForm, battle::kStone.count);
        QWidget* button = host.widget(battle::roles::kForm, battle::roles::kEnemyTurnButton);
        QVERIFY(description && stones && button);
        QVERIFY(overflow(*description, QStringLiteral("Камень")).isEmpty());
        // A third line below a box of one.
        QVERIFY(!overflow(*description, QStringLiteral("Камень: Урон 40, Очки 6, и ещё раз столько же")).isEmpty());
        // A word that cannot break, past the right edge.
        QVERIFY(overflow(*stones, QStringLiteral("20")).isEmpty());
        QVERIFY(!overflow(*stones, QStringLiteral("2000")).isEmpty());
        QVERIFY(!overflow(*button, QStringLiteral("Ход врага, и снова ход врага")).isEmpty());
    }

private:
    forms::qt::QtHost host;
    forms::Program program{host, app::kMessageCaption};
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"

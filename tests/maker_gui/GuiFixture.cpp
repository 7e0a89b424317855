// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/maker_gui/GuiFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include "maker/PackageReader.h"
#include "maker/Password.h"
#include "support/Error.h"
#include "tests/images/ImageFixtures.h"

MakerGui::MakerGui()
{
    // The recent list lives in the user's settings: the offscreen and the X
    // runs of these tests go on side by side, so each test keeps its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(path("settings")));
    dialog_ = std::make_unique<maker::MainDialog>(work_.path());
    dialog_->show();
    // A window manager activates a new window when it gets to it: waiting
    // here keeps that from taking the focus from a window the test opens.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
}

MakerGui::~MakerGui()
{
    // Closing the dialog itself would ask first; the test is over.
    dialog_->hide();
}

std::string MakerGui::picture(const std::string& name, int seed) const
{
    fixtures::writeFile(path(name), fixtures::makePng(640, 480, {}, seed));
    return path(name);
}

maker::StageRecord MakerGui::stage(const std::string& pictureName, int n) const
{
    const std::string number = std::to_string(n);
    return {picture(pictureName, n), "ステージ" + number + "開始\n二行目", "ステージ" + number + "クリア",
            "ステージ" + number + "の絵"};
}

std::vector<std::string> MakerGui::listTexts() const
{
    std::vector<std::string> texts;
    for (int i = 0; i < list()->count(); ++i)
        texts.push_back(list()->item(i)->text().toStdString());
    return texts;
}

void MakerGui::addStages(const std::vector<maker::StageRecord>& stages)
{
    for (const maker::StageRecord& stage : stages) {
        ModalScript script;
        script.editStage(stage);
        click("add");
        ASSERT_TRUE(script.finished());
    }
}

void MakerGui::buildPackage(const std::string& password, const std::string& title, const std::string& author,
                            const std::string& target)
{
    field("password")->setText(QString::fromStdString(password));
    field("titlePath")->setText(QString::fromStdString(title));
    field("author")->setText(QString::fromStdString(author));
    ModalScript script;
    script.chooseFile(target).press(QMessageBox::Ok);
    click("build");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), std::vector<std::string>{"データを作成しました。\n\n" + target});
}

maker::PackageContents MakerGui::reopenInCore(const std::string& package, const std::string& password)
{
    maker::PackageContents contents;
    try {
        maker::PackageReader reader(package);
        EXPECT_TRUE(reader.unlock(maker::Password(password)));
        const tovi::TempDir into("kerbloom-makergui-check");
        reader.extractTo(into.path(), contents);
    } catch (const tovi::Error& e) {
        ADD_FAILURE() << e.message();
    }
    return contents;
}

void MakerGui::drop(QWidget* target, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls.push_back(QUrl::fromLocalFile(p));
    data.setUrls(urls);
    // File managers offer the addresses as text as well.
    data.setText(QUrl::toStringList(urls).join('\n'));
    // A drop reaches only a widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

#include "maker/CMyApp.h"

#include "maker/CMainDialog.h"
#include "maker/MakerIcon.h"
#include "maker/MakerUi.h"
#include "support/Error.h"
#include "support/File.h"

CMyApp::CMyApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kerbloom-maker"));
    setWindowIcon(maker::makerIcon());
}

int CMyApp::runMainDialog()
{
    try {
        const tovi::TempDir workFolder("ZUD");
        CMainDialog dialog(workFolder.path());
        dialog.exec();
        return 0;
    } catch (const tovi::Error& e) {
        // Without its working folder the maker cannot reopen packages, so it
        // does not start at all.
        maker::showError(nullptr, e.message());
        return 1;
    }
}

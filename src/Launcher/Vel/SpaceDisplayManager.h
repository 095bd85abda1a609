#pragma once
// How much storage the downloaded games take against the device's free storage.
#include <QQuickItem>
#include <QString>

namespace Launcher::Vel {

/// A display of the packages' storage: a bar of used over free storage and two texts.
/// Computed when it is made and each time it is shown again. Never fails: storage that
/// cannot be read counts as none free.
class SpaceDisplayManager : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double fill READ Fill NOTIFY displayChanged)
    Q_PROPERTY(bool full READ Full NOTIFY displayChanged)
    Q_PROPERTY(QString totalSpaceUsageText READ UsageText NOTIFY displayChanged)
    Q_PROPERTY(QString spaceSufficiencyText READ SufficiencyText NOTIFY displayChanged)
    Q_PROPERTY(bool sufficient READ Sufficient NOTIFY displayChanged)

public:
    using QQuickItem::QQuickItem;

    /// What the display shows for `usedMB` of packages and `freeMB` of free storage.
    struct Display {
        double fill = 0;
        bool full = false;
        QString usage;
        QString sufficiency;
        bool sufficient = false;
    };
    static Display Compute(float usedMB, float freeMB);

    double Fill() const { return display_.fill; }
    bool Full() const { return display_.full; }
    QString UsageText() const { return display_.usage; }
    QString SufficiencyText() const { return display_.sufficiency; }
    bool Sufficient() const { return display_.sufficient; }

    void DisplaySpaceUsage();
    /// Free storage of the data folder's disk in whole megabytes; 0 when it cannot be read.
    static long long CheckAvailableSpace();
    static long long CheckTotalSpace();
    /// Megabytes that the package files (AssetBundles/*.ab of the data folder) take.
    static float GetLocalAssetBundleSpaceUsage();

signals:
    void displayChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    Display display_;
};

}  // namespace Launcher::Vel

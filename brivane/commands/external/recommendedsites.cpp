/*
 * Serves the recommended-site menu's captions and addresses by index from one fixed table, giving
 * an empty string for any index outside 0 to kCount - 1.
 */
#include "brivane/commands/external/recommendedsites.h"

#include <array>

namespace RecommendedSites {

namespace {

struct Site
{
    const char *caption; // UTF-8
    const char *address;
};

// The array's size is kCount, so adding or removing a site means changing kCount too; the row
// order is the entry order.
constexpr std::array<Site, kCount> kSites{{
    {"清华大学开源软件镜像站", "https://mirrors.tuna.tsinghua.edu.cn/"},
    {"中国科学技术大学开源软件镜像", "https://mirrors.ustc.edu.cn/"},
    {"开源中国", "https://www.oschina.net/"},
    {"Gitee 码云", "https://gitee.com/"},
    {"阿里云开源镜像站", "https://developer.aliyun.com/mirror/"},
    {"华为开源镜像站", "https://mirrors.huaweicloud.com/"},
    {"ZDNet", "https://www.zdnet.com/"},
    {"CNET", "https://www.cnet.com/"},
}};

} // namespace

QString caption(int index)
{
    return index >= 0 && index < kCount ? QString::fromUtf8(kSites[index].caption) : QString();
}

QString address(int index)
{
    // Addresses are plain ASCII, so reading them as Latin-1 is enough; captions need UTF-8.
    return index >= 0 && index < kCount ? QString::fromLatin1(kSites[index].address) : QString();
}

} // namespace RecommendedSites

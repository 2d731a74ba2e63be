/*
 * Walks the forms' designs and the created forms' controls, gathering picture names into two sets,
 * and turns each set into a byte total. The sets make a picture used in several places count once.
 * They hold views of the program's strings, not copies, so those strings must outlive the call.
 */
#include "shown_pictures.h"

#include "forms_runtime/program.h"

#include <QImageReader>
#include <QSize>
#include <QString>

#include <cstdio>
#include <set>
#include <string_view>

namespace bench {

namespace {
// The 1x file's size, read from its header: nothing is decoded to learn it.
QSize sizeOf(std::string_view resource)
{
    QImageReader reader(QStringLiteral(":/") + QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size())));
    return reader.size();
}

long long decodedBytes(const std::set<std::string_view>& resources)
{
    long long bytes = 0;
    for (std::string_view r : resources) {
        QSize s = sizeOf(r);
        // The 4LL makes the whole product long long. A 640 x 480 picture adds 1,228,800 bytes.
        bytes += 4LL * s.width() * s.height();
    }
    return bytes;
}
}  // namespace

void printPictureFigures(const forms::Program& program)
{
    std::set<std::string_view> shown;
    std::set<std::string_view> designed;
    for (std::string_view name : program.formNames()) {
        const forms::FormDesign* design = program.design(name);
        for (const forms::ControlDesign& c : design->controls)
            if (!c.picture.empty()) designed.insert(c.picture);
        for (const forms::StoredPicture& p : design->pictureStore) designed.insert(p.resource);

        const forms::Form* form = program.findForm(name);
        // A form not created yet shows nothing, but its design has already been counted above.
        if (!form) continue;
        for (const auto& control : form->controls()) {
            // shown() looks at the control and its containers, not at the form's window, so
            // pictures on a created but hidden form count as well.
            if (control->kind() != forms::ControlKind::Image || !control->shown()) continue;
            std::string_view resource = static_cast<const forms::Image&>(*control).picture().resource;
            // insert reports false for a name already in the set, so a shared picture gets one
            // line, under the first form found showing it.
            if (resource.empty() || !shown.insert(resource).second) continue;
            QSize s = sizeOf(resource);
            std::printf("picture %.*s %.*s %d %d\n", static_cast<int>(name.size()), name.data(),
                        static_cast<int>(resource.size()), resource.data(), s.width(), s.height());
        }
    }
    std::printf("shown-pictures-bytes %lld\ndesigned-pictures-bytes %lld\n", decodedBytes(shown), decodedBytes(designed));
}

}  // namespace bench

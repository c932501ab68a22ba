# The files an installation of Quellix holds, relative to its prefix; sourced by the install and
# package checks.
quellix_app_id=org.brackwater.Quellix
quellix_list() {
    cmake -DLIST="$1" -P "$(dirname "${BASH_SOURCE[0]}")/../tools/print-list.cmake"
}
quellix_installed_files=(
    bin/quellix
    bin/quellix-models
    bin/quellix-report
    share/quellix/quellix.html
    share/quellix/help.css
    share/quellix/Data/Instructions/Instructions{1,2,3,4}{,@2x}.png
    share/applications/$quellix_app_id.desktop
    share/applications/$quellix_app_id.Report.desktop
    share/metainfo/$quellix_app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$quellix_app_id.svg
    share/man/man1/quellix.1.gz
    share/man/man1/quellix-models.1.gz
    share/man/man1/quellix-report.1.gz
    share/doc/quellix/copyright
    share/doc/quellix/changelog.gz
    share/doc/quellix/examples/first-year.csv
)
for language in $(quellix_list QUELLIX_LANGUAGES); do
    quellix_installed_files+=(share/quellix/quellix_$language.html
        share/quellix/Data/Instructions/Instructions{1,4}_$language{,@2x}.png)
done
for size in $(quellix_list QUELLIX_ICON_SIZES); do
    quellix_installed_files+=("share/icons/hicolor/${size}x$size/apps/$quellix_app_id.png")
done

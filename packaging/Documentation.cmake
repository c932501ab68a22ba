# The manual pages and the package's copyright and changelog, compressed as Debian installs them.

find_program(QUELLIX_GZIP gzip REQUIRED)
set(quellix_doc_build_dir ${PROJECT_BINARY_DIR}/packaging/doc)
set(quellix_man_build_dir ${PROJECT_BINARY_DIR}/packaging/man)
set(quellix_gzipped_docs)

# -9 for the smallest file; -n leaves out the name and time stamp, so a rebuild gives the same bytes.
function(quellix_gzip file)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND ${QUELLIX_GZIP} -9nkf ${file}
        DEPENDS ${file}
        VERBATIM)
    set(quellix_gzipped_docs ${quellix_gzipped_docs} ${file}.gz PARENT_SCOPE)
endfunction()

# Each program's page is kept in its folder under apps/.
foreach(program IN ITEMS quellix quellix-models quellix-report)
    set(page ${program}.1)
    configure_file(${PROJECT_SOURCE_DIR}/apps/${program}/${page}.in ${quellix_man_build_dir}/${page}
        @ONLY)
    quellix_gzip(${quellix_man_build_dir}/${page})
    install(FILES ${quellix_man_build_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${quellix_doc_build_dir}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${quellix_doc_build_dir}/changelog @ONLY)
quellix_gzip(${quellix_doc_build_dir}/changelog)
# The package's name, in lower case, names its documentation folder.
install(FILES ${quellix_doc_build_dir}/copyright ${quellix_doc_build_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quellix)

add_custom_target(quellix_docs ALL DEPENDS ${quellix_gzipped_docs})

# A teacher's deck to start from (see quellix-models(1)), where Debian keeps a package's examples.
install(FILES ${PROJECT_SOURCE_DIR}/examples/decks/first-year.csv
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quellix/examples)

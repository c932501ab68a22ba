# Run by CPack on the staged files, before it builds the .deb: finishes them as Debian's own
# packages are. The programs lose their symbol tables and the compiler's .comment and .note
# sections, which only say what built them; lintian's overrides join the package.
set(staged ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

file(GLOB programs ${staged}/bin/*)
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${CPACK_QUELLIX_STRIP} --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(overrides ${staged}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
file(COPY_FILE ${CPACK_QUELLIX_LINTIAN_OVERRIDES} ${overrides}/quellix)
file(CHMOD ${overrides}/quellix PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

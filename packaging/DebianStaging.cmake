# Run by CPack on the staged files, before it builds the .deb: finishes them as Debian's own
# packages are. The programs lose their symbol tables and the compiler's .comment and .note
# sections, which only say what built them; lintian's overrides join the package; and the modes
# are set as dh_fixperms sets them, whatever the builder's umask.
set(staged ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(read_write OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(executable ${read_write} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)

file(GLOB programs ${staged}/bin/*)
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${CPACK_QUELLIX_STRIP} --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(MAKE_DIRECTORY ${staged}/share/lintian/overrides)
file(COPY_FILE ${CPACK_QUELLIX_LINTIAN_OVERRIDES} ${staged}/share/lintian/overrides/quellix)

file(CHMOD_RECURSE ${CPACK_TEMPORARY_DIRECTORY}
    FILE_PERMISSIONS ${read_write} DIRECTORY_PERMISSIONS ${executable})
file(CHMOD ${programs} PERMISSIONS ${executable})

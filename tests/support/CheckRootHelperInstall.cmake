# cmake -DBUILD_DIR=<dir> -DHELPER=<path the program starts> -P CheckRootHelperInstall.cmake
# Installs the root helper's component into a scratch folder and checks that the polkit policy
# lands where polkitd reads policies and names, as exec.path, the helper at the very path the
# program starts it from, where the helper is installed: then the prompt names our action. Its
# authorisation is asked for each time (auth_admin), never kept.
cmake_minimum_required(VERSION 3.22)
set(scratch ${BUILD_DIR}/root-helper-install-check)
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${scratch}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --component root-helper
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing the root helper failed: ${result}")
endif()
set(policy ${scratch}/usr/share/polkit-1/actions/com.velmora.space-atlas.root-helper.policy)
if(NOT EXISTS ${policy})
  message(FATAL_ERROR "the polkit policy is not in /usr/share/polkit-1/actions, where polkitd reads it")
endif()
if(NOT EXISTS ${scratch}${HELPER})
  message(FATAL_ERROR "the helper is not installed at ${HELPER}, where the program starts it")
endif()
file(READ ${policy} text)
string(FIND "${text}" "<annotate key=\"org.freedesktop.policykit.exec.path\">${HELPER}</annotate>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the policy's exec.path is not ${HELPER}")
endif()
# The helper lives as long as the program: a kept authorisation would let any other process of
# the user start a helper of its own without a password.
string(FIND "${text}" "auth_admin_keep" kept)
if(NOT kept EQUAL -1)
  message(FATAL_ERROR "the policy keeps the authorisation (auth_admin_keep); it must ask each time")
endif()
file(REMOVE_RECURSE ${scratch})

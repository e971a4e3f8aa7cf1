# The Wine settings every run of a Windows program here shares, the tests' and the build's own;
# sourced, never run. Wine's diagnostics stay quiet unless WINEDEBUG says otherwise, and Wine does
# not offer to install Mono and Gecko, which no program here needs.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

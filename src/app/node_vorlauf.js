// holdeq_node.js: the headless replay under node. The working folder of the node process is
// mounted as the module's working folder, so relative file names (--trace F, --csv F, …) are
// the host's; the window font and the catalogues are embedded at the paths the program expects.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/arbeit');
  FS.mount(NODEFS, { root: process.cwd() }, '/arbeit');
  FS.chdir('/arbeit');
  ENV['LANG'] = process.env['LANG'] || 'C';
  if (process.env['LANGUAGE'] !== undefined) ENV['LANGUAGE'] = process.env['LANGUAGE'];
  if (process.env['LC_ALL'] !== undefined) ENV['LC_ALL'] = process.env['LC_ALL'];
  if (process.env['LC_MESSAGES'] !== undefined) ENV['LC_MESSAGES'] = process.env['LC_MESSAGES'];
});

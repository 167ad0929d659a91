// The browser build's site in a real headless browser: the site is served from 127.0.0.1, plays
// level 1 with a finger script in its address (drawn along the level's own hint), and must
// win it; then the page is opened again from a shared link, and the progress the win wrote
// must still be in the store; and so on (main() tells each part). The trace comes through the
// console; screenshots go to OUT.
//   node web/browser_test.cjs SITE_FOLDER CONTENT_FOLDER OUT_FOLDER
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('./serve.cjs');
const { writeWorker, precompress } = require('./make_site.cjs');

const [siteFolder, contentFolder, outFolder] = process.argv.slice(2);
const kFrame = 1 / 60;
const kHintSpacing = 0.12;  // world units between two points of a drawn stroke
const kLevelScale = 0.8;  // a level is shown at this share of its size, about the world's origin
const kWinWithin = 60e3, kEndWithin = 60e3;  // ms
const kWidth = 390, kHeight = 844;  // a phone's page, in CSS pixels at two device pixels each

function fail(message) {
  console.error(`web-test: FAILED: ${message}`);
  process.exit(1);
}

// Level 1's hint where the level shows it in the world, a point every kHintSpacing along it.
function hintPath(levelFile) {
  const level = JSON.parse(fs.readFileSync(levelFile, 'utf8'));
  const hint = level.children.find((child) => child.name === 'Hint');
  const stroke = hint && hint.components.find((component) => component.type === 'HintStroke');
  if (!stroke) fail(`${levelFile} has no Hint with a HintStroke`);
  const points = stroke.fields.points.map(([x, y]) => [x * kLevelScale, y * kLevelScale]);
  const along = [points[0]];
  for (let i = 1; i < points.length; ++i) {
    const [ax, ay] = points[i - 1], [bx, by] = points[i];
    const steps = Math.max(1, Math.ceil(Math.hypot(bx - ax, by - ay) / kHintSpacing));
    for (let s = 1; s <= steps; ++s) along.push([ax + ((bx - ax) * s) / steps, ay + ((by - ay) * s) / steps]);
  }
  return along;
}

// A path as a finger script: down on its first point, a move a frame, up on its last.
function fingerScript(along) {
  let t = 0.2;
  const at = (x) => x.toFixed(3);
  const lines = [`${t.toFixed(3)} down ${at(along[0][0])} ${at(along[0][1])}`];
  for (const [x, y] of along.slice(1)) lines.push(`${(t += kFrame).toFixed(3)} move ${at(x)} ${at(y)}`);
  lines.push(`${(t += kFrame).toFixed(3)} up`);
  return lines.join('\n') + '\n';
}

// Where world point (x, y) is on a page of width × height CSS pixels: the game's portrait
// reference screen is letterboxed into the page, and the view is kViewHeight units tall
// about the world's origin.
const kReferenceWidth = 720, kReferenceHeight = 1280, kViewHeight = 16;
function onPage([x, y], width, height) {
  const scale = Math.min(width / kReferenceWidth, height / kReferenceHeight);
  const unit = (kReferenceHeight * scale) / kViewHeight;
  return { x: width / 2 + x * unit, y: height / 2 - y * unit };
}

// Draws `along` with one finger, a move about a frame apart, while a second finger comes
// down after the first, wanders elsewhere and lifts before it: the first finger owns the
// stroke, so the line must be the first finger's alone.
async function drawByTouch(page, along, width, height) {
  const touch = await page.context().newCDPSession(page);
  const first = (i) => ({ ...onPage(along[i], width, height), id: 1 });
  const second = (i) => ({ x: width * 0.2 + i * 2, y: height * 0.3, id: 2 });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first(0)] });
  for (let i = 1; i < along.length; ++i) {
    const withSecond = i >= 3 && i < along.length - 3;
    await touch.send('Input.dispatchTouchEvent', {
      type: i === 3 ? 'touchStart' : 'touchMove',
      touchPoints: withSecond ? [first(i), second(i)] : [first(i)],
    });
    await new Promise((resolve) => setTimeout(resolve, 1000 * kFrame));
  }
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await touch.detach();
}

// Draws `along` with the mouse's left button, a move about a frame apart.
async function drawByMouse(page, along, width, height) {
  const at = (i) => onPage(along[i], width, height);
  await page.mouse.move(at(0).x, at(0).y);
  await page.mouse.down();
  for (let i = 1; i < along.length; ++i) {
    await page.mouse.move(at(i).x, at(i).y);
    await new Promise((resolve) => setTimeout(resolve, 1000 * kFrame));
  }
  await page.mouse.up();
}

// The page's console as trace records (JSON lines) and other lines (the game's log, each
// line at its own level), and a way to wait for a record.
function listen(page) {
  const heard = { records: [], lines: [], errors: [], consoleErrors: [] };
  page.on('console', (message) => {
    const text = message.text();
    heard.lines.push(text);
    if (message.type() === 'error') heard.consoleErrors.push(text);
    if (text.startsWith('{')) {
      try {
        heard.records.push(JSON.parse(text));
      } catch (e) {
        // A line of the game's own that starts with a brace: not a record.
      }
    }
  });
  page.on('pageerror', (error) => heard.errors.push(String(error)));
  heard.waitFor = async (what, test, within) => {
    const until = Date.now() + within;
    for (;;) {
      const found = heard.records.find(test);
      if (found) return found;
      if (heard.errors.length) fail(`${what}: the page reported ${heard.errors.join(' | ')}`);
      if (heard.lines.some((line) => /^inkwall: exit [1-9]/.test(line)))
        fail(`${what}: the game ended with an error:\n${heard.lines.slice(-20).join('\n')}`);
      if (Date.now() > until) fail(`${what}: not within ${within / 1000} s; the last lines:\n${heard.lines.slice(-20).join('\n')}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  return heard;
}

// Stand-ins for the game's services on the page's own server: a collector that keeps every
// batch and acknowledges each event, and remote settings that answer kRemoteSettings.
const kRemoteSettings = { inter_time: 40 };
// Stops a server, its open connections too, as a network gone would.
function stop(server) {
  const stopped = new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
  return stopped;
}

function services(collected) {
  return {
    '/collect': (request, response) => {
      let body = '';
      request.on('data', (chunk) => (body += chunk));
      request.on('end', () => {
        const events = JSON.parse(body).events;
        collected.push(...events);
        response.writeHead(200, { 'Content-Type': 'application/json' });
        response.end(JSON.stringify({ acknowledged: events.map((event) => event.id) }));
      });
    },
    '/settings': (request, response) => {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      response.end(JSON.stringify(kRemoteSettings));
    },
  };
}

async function main() {
  fs.mkdirSync(outFolder, { recursive: true });
  const collected = [];
  const server = await serve(siteFolder, 0, services(collected));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const cleanUp = [];
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'inkwall-web-test-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.INKWALL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    viewport: { width: kWidth, height: kHeight },
    deviceScaleFactor: 2,
    hasTouch: true,
  });
  try {
    let page = browser.pages()[0] || (await browser.newPage());

    // One: level 1 won by the script in the address, with the services set up to reach the
    // stand-ins: the analytics events reach the collector and the remote settings are applied.
    const hint = hintPath(path.join(contentFolder, 'levels', 'level_000.json'));
    const script = fingerScript(hint);
    const config = { analytics: { collectorUrl: `${origin}/collect` }, remoteSettings: { url: `${origin}/settings` } };
    const play = listen(page);
    await page.goto(`${origin}/?level=0&trace=-&input=${encodeURIComponent(script)}` +
      `&config=${encodeURIComponent(JSON.stringify(config))}`);
    const won = await play.waitFor('level 1 won', (r) => r.type === 'stage' && r.stage === 'win', kWinWithin);
    console.log(`web-test: level 1 won at ${won.t.toFixed(2)} s of game time`);
    const applied = await play.waitFor('the remote settings applied',
      (r) => r.type === 'remote_config' && r.action === 'apply' && r.key === 'inter_time', kEndWithin);
    if (applied.value !== kRemoteSettings.inter_time) fail(`remote settings applied inter_time = ${applied.value}`);
    const uploaded = await play.waitFor('a batch acknowledged by the collector',
      (r) => r.type === 'upload' && r.acknowledged > 0 && !r.error, kEndWithin);
    if (!collected.some((event) => event.name === 'start_level_000'))
      fail(`the collector has no start_level_000 among ${collected.map((event) => event.name).join(', ')}`);
    console.log(`web-test: the remote settings were applied and the collector acknowledged ${uploaded.acknowledged} events`);
    await page.waitForTimeout(1500);
    const written = {};
    for (const r of play.records) if (r.type === 'store') written[r.key] = r.value;
    if (Object.keys(written).length === 0) fail('the win wrote nothing to the store');
    // Every write so far has reached the browser's storage.
    await page.waitForFunction(() => Module.inkwallDataKept() && Module.inkwallDataCopies() > 0, null, { timeout: 10e3 });
    await page.screenshot({ path: path.join(outFolder, 'level1-won.png') });

    // Two: the page again, from the start, as a player coming back by a link shared on a
    // social site, with the parameters such sites add: the home screen, and the store as the
    // win left it. The game's log lines come at their own levels: none of them is an error.
    const again = listen(page);
    const started = Date.now();
    await page.goto(`${origin}/?fbclid=x&utm_source=share&utm_medium=social&trace=-&seconds=4&frame-stats`);
    const home = await again.waitFor('the home screen', (r) => r.type === 'screen' && r.name === 'Home' && r.visible, kEndWithin);
    const toHome = Date.now() - started;
    const programAt = await page.evaluate(() => Module.startedAt);
    const ready = again.lines.find((line) => line.startsWith('start: ready to show the game'));
    // Once the home screen's buttons have come in.
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(outFolder, 'shared-link-phone.png') });
    // The page made as large as a desktop's screen: the canvas follows it, at the device's
    // pixel ratio while its backing store stays within 1920 × 1080 pixels, and the portrait
    // screen stands in the middle of it.
    for (const [width, height, want] of [[960, 540, [1920, 1080]], [1920, 1080, [1920, 1080]], [1280, 720, [1920, 1080]]]) {
      await page.setViewportSize({ width, height });
      await page.waitForTimeout(500);
      const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      if (Math.abs(canvas[0] - want[0]) > 1 || Math.abs(canvas[1] - want[1]) > 1)
        fail(`on a ${width} × ${height} page at a pixel ratio of 2 the canvas is ${canvas.join(' × ')}, not ${want.join(' × ')}`);
    }
    await page.screenshot({ path: path.join(outFolder, 'shared-link-desktop.png') });
    await page.setViewportSize({ width: kWidth, height: kHeight });
    if (!again.lines.some((line) => line.includes('fbclid, utm_source, utm_medium are no option of the game')))
      fail('the page did not say it left the shared link\'s parameters alone');
    if (again.consoleErrors.length > 0) fail(`the page wrote errors to its console:\n${again.consoleErrors.join('\n')}`);
    const end = await again.waitFor('the end of the second run', (r) => r.type === 'end', kEndWithin);
    for (const [key, value] of Object.entries(written)) {
      if (JSON.stringify(end.store[key]) !== JSON.stringify(value))
        fail(`after the reload the store has ${key} = ${JSON.stringify(end.store[key])}, not ${JSON.stringify(value)}`);
    }
    console.log(`web-test: the reload kept ${Object.keys(written).length} stored values (${Object.keys(written).join(', ')})`);
    console.log(`web-test: home screen shown ${toHome} ms after the page was asked for (at ${home.t.toFixed(2)} s of ` +
      `game time); the program started ${programAt.toFixed(0)} ms after it (its code and files loaded), and was ` +
      `${ready ? ready.replace('start: ', '') : 'never ready'}`);

    // Three and four: level 1 again, drawn on the page by a finger (with a second finger
    // down meanwhile), then by the mouse.
    for (const [by, draw] of [['touch', drawByTouch], ['mouse', drawByMouse]]) {
      const drawn = listen(page);
      await page.goto(`${origin}/?level=0&trace=-`);
      await drawn.waitFor(`level 1 to start (${by})`, (r) => r.type === 'stage' && r.stage === 'playing', kWinWithin);
      await draw(page, hint, kWidth, kHeight);
      // The browser holds a page's sound until its first gesture: the stroke was one.
      // Resuming it takes the browser a moment.
      const running = () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running';
      if (!(await page.waitForFunction(running, null, { timeout: 5e3 }).catch(() => false))) {
        const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
        fail(`5 s after the ${by} stroke the page's sound is ${sound}, not running`);
      }
      await drawn.waitFor(`level 1 won by ${by}`, (r) => r.type === 'stage' && r.stage === 'win', kWinWithin);
      await drawn.waitFor(`the coins of level 1 won by ${by} stored`, (r) => r.type === 'store' && r.key === 'game_coin', kEndWithin);
      if (by === 'mouse') {
        // The tab is closed the moment the win is stored, and a new one finds it kept.
        const coins = drawn.records.filter((r) => r.type === 'store' && r.key === 'game_coin').pop();
        await page.close();
        page = await browser.newPage();
        const reopened = listen(page);
        await page.goto(`${origin}/?trace=-&seconds=1`);
        const end = await reopened.waitFor('the end of a run after the tab was closed', (r) => r.type === 'end', kEndWithin);
        if (end.store.game_coin !== coins.value)
          fail(`the tab closed at the win lost it: ${end.store.game_coin} coins, not ${coins.value}`);
        console.log(`web-test: level 1 won by ${by}, its ${coins.value} coins kept though the tab was closed at once`);
        break;
      }
      await page.screenshot({ path: path.join(outFolder, `level1-won-by-${by}.png`) });
      console.log(`web-test: level 1 won by ${by}, and the page's sound runs`);

      // While the game plays in this page, a second page of it is refused.
      const second = await browser.newPage();
      const refused = listen(second);
      await second.goto(`${origin}/?trace=-`);
      for (const until = Date.now() + kEndWithin; !refused.lines.some((line) => line.includes('already open in another tab'));) {
        if (Date.now() > until) fail(`a second page was not refused; its last lines:\n${refused.lines.slice(-10).join('\n')}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      if (refused.records.length > 0) fail('the refused page started the game');
      await second.screenshot({ path: path.join(outFolder, 'second-page-refused.png') });
      await second.close();
      console.log('web-test: a second page was refused while the game played in the first');
    }

    // Five: a damaged store is kept aside and replaced by a fresh one, as on a desktop. The
    // store is damaged once the short run above has ended and closed it.
    await page.evaluate(() => new Promise((resolve, reject) => {
      FS.writeFile('/data/store.sqlite', 'this is no SQLite file, and it is long enough to be seen as one'.repeat(20));
      FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
    }));
    // The same run's address also names a collector on another server, which the page refuses.
    const foreign = { analytics: { collectorUrl: 'http://collector.invalid/collect' } };
    const damaged = listen(page);
    await page.goto(`${origin}/?trace=-&seconds=2&config=${encodeURIComponent(JSON.stringify(foreign))}`);
    const warned = await damaged.waitFor('the damaged store to be kept aside',
      (r) => r.type === 'log' && /store: .* is damaged .* kept it as .* and started a fresh store/.test(r.text), kEndWithin);
    const fresh = await damaged.waitFor('the end of the run on a fresh store', (r) => r.type === 'end', kEndWithin);
    if ('level_0' in fresh.store) fail(`the fresh store has level_0 = ${fresh.store.level_0}`);
    const kept = await page.evaluate(() => FS.readdir('/data').filter((name) => name.includes('damaged')));
    if (kept.length === 0) fail('no damaged store was kept in the data folder');
    console.log(`web-test: a damaged store was kept aside as ${kept.join(', ')} (${warned.text})`);
    if (!damaged.lines.some((line) => line.includes("the address's config is refused") && line.includes('collector.invalid')))
      fail('a config naming a collector on another server was not refused');
    if (damaged.records.some((r) => r.type === 'upload')) fail('the events went to a collector on another server');
    console.log("web-test: an address's config naming another server's collector was refused");

    // Six: the frames of level 1 played on a desktop's large screen, as measured by the game.
    await page.setViewportSize({ width: 1920, height: 1080 });
    const large = listen(page);
    await page.goto(`${origin}/?level=0&hint&trace=-&seconds=6&frame-stats`);
    await large.waitFor('the end of level 1 on a large screen', (r) => r.type === 'end', kEndWithin);
    const frames = large.lines.find((line) => line.startsWith('frames:'));
    console.log(`web-test: on a 1920 × 1080 page at a pixel ratio of 2: ${frames || 'no frame figures'}`);
    await page.setViewportSize({ width: kWidth, height: kHeight });

    // Seven: a new build on the server replaces the kept one on the next visit: the page,
    // opened from the old build, finds the new one and loads again into it, and the old
    // build's files are let go.
    const newSite = fs.mkdtempSync(path.join(os.tmpdir(), 'inkwall-web-new-build-'));
    cleanUp.push(() => fs.rmSync(newSite, { recursive: true, force: true }));
    fs.cpSync(siteFolder, newSite, { recursive: true });
    const pageFile = path.join(newSite, 'index.html');
    fs.writeFileSync(pageFile, fs.readFileSync(pageFile, 'utf8').replace('<head>', '<head>\n<meta name="inkwall-build" content="new">'));
    const newBuild = writeWorker(newSite);
    precompress(newSite);
    server.folder = newSite;
    const visit = listen(page);
    await page.goto(`${origin}/?trace=-`);
    const until = Date.now() + kEndWithin;
    for (;;) {
      const now = await page.evaluate(() => !!document.querySelector('meta[name="inkwall-build"]')).catch(() => false);
      if (now) break;
      if (Date.now() > until) {
        const workers = await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r &&
          ['active', 'waiting', 'installing'].map((kind) => `${kind}: ${r[kind] ? r[kind].state : 'none'}`).join(', ')));
        const status = await page.evaluate(() => document.getElementById('status').textContent);
        await page.screenshot({ path: path.join(outFolder, 'new-build-not-loaded.png') });
        fail(`the page did not load the new build (its workers: ${workers}; the page says "${status}"); ` +
          `its last lines:\n${visit.lines.slice(-10).join('\n')}`);
      }
      await page.waitForTimeout(200);
    }
    const caches = await page.evaluate(() => caches.keys());
    if (caches.length !== 1 || caches[0] !== `inkwall-${newBuild}`)
      fail(`after the new build took over the browser keeps ${caches.join(', ')}, not inkwall-${newBuild} alone`);
    await page.waitForFunction(() => typeof Module === 'object' && Module.startedAt > 0, null, { timeout: kEndWithin });
    console.log(`web-test: the next visit found a new build and loaded again into it (${caches[0]}); the old one was let go`);

    // Eight: the game kept for offline play after those visits. With the server gone (the
    // page's whole network), the page opens again and level 1 is played and won from what
    // the browser kept.
    const keptFiles = await page.evaluate(() => navigator.serviceWorker.ready
      .then(() => caches.keys())
      .then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.keys())
        .then((requests) => [name, requests.map((request) => new URL(request.url).pathname.slice(1))])))));
    const siteFiles = fs.readdirSync(server.folder).filter((name) => !/\.(gz|br)$/.test(name) && name !== 'sw.js');
    if (keptFiles.length !== 1 || siteFiles.some((name) => !keptFiles[0][1].includes(name)))
      fail(`the browser keeps ${JSON.stringify(keptFiles)}, not every file of the site (${siteFiles.join(', ')})`);
    await stop(server);
    const offline = listen(page);
    await page.goto(`${origin}/?level=0&trace=-&input=${encodeURIComponent(script)}`);
    const wonOffline = await offline.waitFor('level 1 won offline', (r) => r.type === 'stage' && r.stage === 'win', kWinWithin);
    // Once the result card has come in.
    await page.waitForTimeout(2500);
    await page.screenshot({ path: path.join(outFolder, 'offline-level1-won.png') });
    console.log(`web-test: with no network, the page opened from what the browser kept (${keptFiles[0][0]}: ` +
      `${keptFiles[0][1].length} files) and won level 1 at ${wonOffline.t.toFixed(2)} s of game time`);

    console.log(`web-test: screenshots in ${outFolder}`);
  } finally {
    await browser.close();
    server.close(() => {});
    cleanUp.forEach((clean) => clean());
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => fail(error.stack || String(error)));

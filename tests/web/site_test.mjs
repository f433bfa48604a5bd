// The site as it is shipped, in Chromium. `scripts/test --all` builds what this needs.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {basename, join} from 'node:path';
import {after, test} from 'node:test';
import {gzipSync} from 'node:zlib';

import {buildFolder, desktop, launchChromium, phone, serveBuildFolder, Visit} from './visit.mjs';

const origin = await serveBuildFolder();
const site = `${origin}/web/site/`;
const siteWithSignup = `${origin}/web/tests/web/site/`;
const browser = await launchChromium();
after(() => browser.close());

/** A test with a browser profile of its own. It fails on any error that it leaves in the console. */
function visiting(name, device, body, options) {
    test(name, {timeout: 600_000}, async t => {
        const context = await browser.newContext({locale: 'en-US', ...device});
        t.after(() => context.close());
        context.setDefaultTimeout(0);
        const visit = await Visit.open(context, device, options);
        await body(visit, context);
        assert.deepEqual(visit.errors, []);
    });
}

/** Starts again, on the stored record with these fields changed. */
async function restartWith(visit, fields) {
    const text = JSON.stringify({...await visit.record(), ...fields});
    await visit.evaluate(`localStorage.quorvel = ${JSON.stringify(text)}`);
    await visit.reload();
}

async function openHomeScreen(visit, address, latest_pack) {
    await visit.go(address);
    const current_pack = {pack_num: latest_pack, num_puzzles: 6};
    await restartWith(visit, {latest_pack, current_pack, in_progress_game: undefined});
    await visit.insist(() => {}, record => record.current_pack.atlas_base64);
}

/** Presses the button in the top left or right corner, and waits out the slide that follows. */
async function pressButton(visit, side, inset = 0) {
    const {right, top} = visit.shape();
    await visit.tap([side === 'left' ? 50 - right : right - 50, top - inset - 50]);
    await visit.frames(6);
}

/** The font files fetched since the last call. */
function fontsOf(visit) {
    return visit.fetched.splice(0).filter(path => path.includes('/fonts/')).map(path => basename(path));
}

for (const [name, device] of Object.entries({desktop, phone: {...phone, deviceScaleFactor: 2}})) {
    visiting(`on a ${name} pack 1 leads to pack 2, and a reload finds the progress`, device, async visit => {
        await visit.go(site);
        await visit.frames(10);
        await visit.snapshot(`${name}_first_puzzle`);
        while ((await visit.record()).in_progress_game) await visit.makeMove();
        assert.deepEqual((await visit.record()).completed, [1, 2, 3, 4, 5, 6]);

        // Below the title and beside the thumbnails, a tap can only break the lock.
        await visit.insist(() => visit.tap([0, 200]), record => record.latest_pack === 2);
        await visit.snapshot(`${name}_pack_2`);
        await visit.insist(() => visit.tap([0, 250 - visit.shape().top]), record => record.in_progress_game);
        await visit.makeMove();
        assert.deepEqual(await visit.evaluate('[scrollX, scrollY, visualViewport.scale]'), [0, 0, 1]);

        const progress = await visit.record();
        assert.equal(progress.in_progress_game.pack_num, 2);
        await visit.reload();
        assert.deepEqual(await visit.record(), progress);
        await visit.frames(10);
        await visit.snapshot(`${name}_resumed`);
        await visit.makeMove();
        assert.deepEqual(visit.printed, []);
    });
}

visiting('packs 2 to 50 are those of the desktop', desktop, async visit => {
    await visit.page.goto(`${site}quorvel/privacy.html`);
    const printed = visit.page.waitForEvent('console');
    await visit.page.addScriptTag({url: `${origin}/web/bin/print_puzzles_hash.js`});
    const onDesktop = execFileSync(join(buildFolder, 'release/bin/print_puzzles_hash'), {encoding: 'utf8'});
    assert.match(onDesktop, /^[0-9a-f]{16} [0-9a-f]{16}\n$/);
    assert.equal(`${(await printed).text()}\n`, onDesktop);
});

visiting('a visit in English shows its progress, and fetches under 3 MB and no font', phone, async visit => {
    let letThrough;
    const held = new Promise(resolve => letThrough = resolve);
    await visit.page.route(/quorvel\.js/, route => held.then(() => route.continue()));
    await visit.page.goto(site, {waitUntil: 'commit'});
    await visit.waitFor('document.querySelector("progress")?.position === 1');
    assert.ok(await visit.page.isVisible('progress'));
    await visit.snapshot('loading');
    letThrough();
    assert.equal(await visit.loaded(), '');

    const files = visit.fetched.map(path => join(buildFolder, path.replace(/\/$/, '/index.html')));
    const size = files.reduce((sum, file) => sum + gzipSync(readFileSync(file)).length, 0);
    assert.ok(size < 3e6, `${size} bytes`);
    assert.deepEqual(fontsOf(visit), []);
});

const japanesePhone = {...phone, locale: 'ja-JP'};
visiting("the font is that of the record's language, else the browser's", japanesePhone, async visit => {
    await visit.go(site);
    assert.deepEqual(fontsOf(visit), ['fonts_ja.json', 'fonts_ja.png']);
    await visit.frames(10);
    await visit.snapshot('japanese');

    const needs = {de: ['fonts_de.json', 'fonts_de.png'], es: ['fonts_es.json'], sv: [], default: []};
    for (const [language, fonts] of Object.entries(needs)) {
        await restartWith(visit, {language});
        assert.deepEqual(fontsOf(visit), fonts, language);
    }
});

visiting('the page says why the game cannot start', {...phone, locale: 'fr'}, async visit => {
    await visit.page.addInitScript('HTMLCanvasElement.prototype.getContext = () => null');
    const causes = [[/nothing/, /WebGL/], [/fonts_fr\.png/, /fonts_fr\.png/], [/\.wasm/, /quorvel\.wasm/]];
    for (const [missing, message] of causes) {
        await visit.page.route(missing, route => route.fulfill({status: 404}));
        await visit.page.goto(site);
        assert.match(await visit.loaded(), message);
        assert.ok(await visit.page.isVisible('#message'));
        if (message.test('WebGL')) await visit.snapshot('no_webgl');
    }
    visit.errors = visit.errors.filter(error => !error.includes('404'));
});

visiting('the canvas follows the page, and keeps a picture that stands still', desktop, async visit => {
    await openHomeScreen(visit, site, 2);
    await pressButton(visit, 'right');
    const picture = await visit.snapshot();
    await visit.frames(5);
    assert.ok(picture.equals(await visit.snapshot()));

    // Whatever wipes the canvas, the same picture must be drawn again.
    await visit.evaluate('game.width = 1');
    assert.ok(!picture.equals(await visit.snapshot()));
    await visit.frames(1);
    assert.ok(picture.equals(await visit.snapshot()));

    const screen = {width: 500, height: 600, deviceScaleFactor: 1.5, mobile: false};
    await visit.session.send('Emulation.setDeviceMetricsOverride', screen);
    await visit.waitFor('innerWidth === 500 && devicePixelRatio === 1.5');
    await visit.frames(1);
    const sizes = await visit.evaluate('[game.clientWidth, game.clientHeight, game.width, game.height]');
    assert.deepEqual(sizes, [500, 600, 750, 900]);
});

visiting('a lost touch makes no move, and a second finger does not disturb the first', phone, async visit => {
    await visit.go(site);
    await visit.frames(20);
    const [from, to] = await visit.nextDrag();
    await visit.point('down', from);
    await visit.point('move', to);
    await visit.point('lost');
    await visit.frames(40);
    assert.deepEqual((await visit.record()).completed, []);

    await visit.point('down', from);
    await visit.point('down', from, [100, 250]);
    await visit.point('move', to, [-100, 300]);
    await visit.point('up');
    await visit.frames(40);
    assert.deepEqual((await visit.record()).completed, [1]);
    assert.equal(await visit.evaluate('visualViewport.scale'), 1);
});

visiting('only the left button moves a tile, whichever other button is held', desktop, async visit => {
    await visit.go(site);
    await visit.frames(20);
    const {right, top, scale} = visit.shape();
    const [from, to] = (await visit.nextDrag()).map(([x, y]) => [(x + right) * scale, (top - y) * scale]);
    const drag = async (...buttons) => {
        await visit.page.mouse.move(...from);
        for (const button of buttons) await visit.page.mouse.down({button});
        await visit.frames(1);
        await visit.page.mouse.move(...to, {steps: 4});
        await visit.frames(1);
        for (const button of buttons.reverse()) await visit.page.mouse.up({button});
        await visit.frames(40);
    };
    await drag('right');
    await drag('middle');
    assert.deepEqual((await visit.record()).completed, []);

    // The left button goes down and up while the right one is held.
    await drag('right', 'left');
    assert.deepEqual((await visit.record()).completed, [1]);
});

// The page's pixels are rounded on each axis apart, so a pixel ratio of 1.5 makes them a little wider than tall.
const roundedPixels = {viewport: {width: 381, height: 677}, deviceScaleFactor: 1.5};
visiting('a drag as far across as down moves no tile, however the page rounds', roundedPixels, async visit => {
    await visit.go(site);
    await visit.frames(20);
    const {right, top, scale} = visit.shape();
    const [from, to] = (await visit.nextDrag()).map(([x, y]) => [(x + right) * scale, (top - y) * scale]);
    const along = [Math.sign(to[0] - from[0]), Math.sign(to[1] - from[1])];
    const cells = async () => String((await visit.record()).in_progress_game.cells);
    const drag = async (across, beyond) => {
        const diagonal = along.map((a, axis) => a + across[axis]);
        await visit.page.mouse.move(...from);
        await visit.page.mouse.down();
        await visit.frames(1);
        for (const n of [4, 8, 16, 32, 60]) {
            await visit.page.mouse.move(from[0] + n * diagonal[0], from[1] + n * diagonal[1]);
            await visit.frames(1);
        }
        const end = [0, 1].map(axis => from[axis] + 60 * diagonal[axis] + beyond[axis]);
        await visit.page.mouse.move(...end);
        await visit.frames(1);
        await visit.page.mouse.up();
        await visit.frames(40);
    };
    const start = await cells();
    for (const across of [[along[1], along[0]], [-along[1], -along[0]]]) {
        await drag(across, [0, 0]);
        assert.equal(await cells(), start);
    }
    // One pixel more along the move makes it.
    await drag([along[1], along[0]], along);
    assert.notEqual(await cells(), start);
});

visiting("the game plays on the browser's own frames, with sound from the first touch", phone, async visit => {
    await visit.page.addInitScript(() => {
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function(...times) {
            window.sounding = this.context;
            start.apply(this, times);
        };
    });
    await visit.go(site);
    const drag = await visit.nextDrag();
    await visit.point('down', drag[0]);
    await visit.point('move', drag[1]);
    assert.equal(await visit.evaluate('typeof sounding'), 'undefined');
    await visit.point('up');
    await visit.waitFor('window.sounding?.state === "running"');
    await visit.waitFor('JSON.parse(localStorage.quorvel).completed.length');
}, {ownFrames: true});

visiting('a damaged record is kept aside, and a failed save leaves the game running', desktop, async visit => {
    await visit.go(site);
    await visit.evaluate(String.raw`localStorage.quorvel = '{"latest_pack\0é'`);
    await visit.reload();
    assert.equal(await visit.evaluate('localStorage["quorvel.damaged-1"]'), '{"latest_pack\0é');
    assert.match(visit.printed.splice(0).join('\n'), /^The saved game is damaged.*quorvel\.damaged-1.*$/);

    const before = await visit.record();
    await visit.evaluate(`for (let size = 1 << 23, n = 0; size >= 1; ++n)
        try { localStorage[n] = 'x'.repeat(size); } catch { size /= 2; }`);
    const drag = await visit.nextDrag();
    await visit.insist(() => visit.drag(drag), () => visit.printed.length > 0);
    assert.match(visit.printed[0], /^The game was not saved/);
    assert.deepEqual(await visit.record(), before);
    assert.equal(await visit.loaded(), '');
});

visiting('a damaged record that cannot be kept aside is played, and a later save keeps it', desktop, async visit => {
    await visit.go(site);
    const damaged = JSON.stringify({...await visit.record(), ticked: 3});
    await visit.evaluate(`localStorage.quorvel = ${JSON.stringify(damaged)};
        for (let size = 1 << 23, n = 0; size >= 1; ++n)
            try { localStorage[n] = 'x'.repeat(size); } catch { size /= 2; }`);
    await visit.reload();
    while (visit.printed.length < 2) await visit.frames(1);
    const [loaded, firstSave] = visit.printed.splice(0);
    assert.match(loaded, /^The saved game is damaged \(ticked: not a list\); it could not be kept aside/);
    assert.match(firstSave, /^The game was not saved: cannot write quorvel\.damaged-1 /);
    assert.equal(await visit.evaluate('localStorage.quorvel'), damaged);

    await visit.evaluate(`for (const name of Object.keys(localStorage))
        if (/^\\d+$/.test(name)) delete localStorage[name]`);
    await visit.makeMove();
    assert.equal(await visit.evaluate('localStorage["quorvel.damaged-1"]'), damaged);
    assert.deepEqual((await visit.record()).completed, [1]);
    const kept = "The damaged saved game is now kept as quorvel.damaged-1 in the browser's storage";
    assert.deepEqual(visit.printed, [kept]);
});

visiting('the game runs where the page is allowed no storage', desktop, async visit => {
    await visit.page.addInitScript(`Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('denied', 'SecurityError'); }})`);
    await visit.go(site);
    assert.match(visit.printed.join('\n'), /^The game was not saved: .*denied$/);
});

visiting("a tab left behind does not write over another's progress", desktop, async (visit, context) => {
    await visit.go(site);
    const staleDrag = await visit.nextDrag();
    const other = await Visit.open(context, desktop);
    await other.go(site);
    while ((await other.record()).completed.length < 2) await other.makeMove();
    const progress = await other.record();

    // The reload cuts short whatever the test is doing in the page.
    const reloaded = visit.page.waitForEvent('load');
    await visit.drag(staleDrag).then(() => visit.frames(40)).catch(() => {});
    assert.deepEqual(await other.record(), progress);
    await reloaded;
});

visiting('below a notch, the privacy row opens its page as the finger lifts', phone, async (visit, context) => {
    const {top, scale} = visit.shape();
    const notch = 80;
    await visit.session.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: Math.round(notch * scale)}});
    await openHomeScreen(visit, site, 2);
    await pressButton(visit, 'right', notch);
    await visit.snapshot('settings');

    const opened = context.waitForEvent('page');
    await visit.point('down', [-120, top - notch - 200]);
    assert.equal(context.pages().length, 1);
    await visit.point('up');
    const privacy = await opened;
    await privacy.waitForURL(`${site}quorvel/privacy.html`);
    assert.equal(await privacy.textContent('h1'), 'Privacy');
});

visiting('the sign-up page is a frame below the back button, once it can be reached', phone, async visit => {
    const address = 'https://signup.example/embedded-ios/';
    await visit.page.route(address, route => route.abort());
    const failed = visit.page.waitForEvent('requestfailed');
    await openHomeScreen(visit, siteWithSignup, 3);
    await failed;
    assert.equal(await visit.page.locator('iframe').count(), 0);

    const body = '<meta name="viewport" content="width=device-width"><body bgcolor="wheat"><h1>Sign up</h1>';
    await visit.page.route(address, route => route.fulfill({contentType: 'text/html', body}));
    await visit.evaluate('document.addEventListener("load", () => window.frameLoaded = true, true)');

    // Each return from the settings builds a home screen: the first tries again, the second has the button.
    await pressButton(visit, 'right');
    await pressButton(visit, 'left');
    await visit.waitFor('window.frameLoaded');
    await pressButton(visit, 'right');
    await pressButton(visit, 'left');
    const frame = visit.page.locator('iframe');
    assert.ok(await frame.isHidden());

    await visit.frames(15);
    await pressButton(visit, 'left');
    assert.ok(await frame.isVisible());
    assert.equal(await frame.contentFrame().locator('h1').textContent(), 'Sign up');
    const {x, y, width, height} = await frame.boundingBox();
    assert.deepEqual([x, y, width, y + height].map(Math.round), [0, 78, 390, 844]);
    assert.deepEqual(await visit.pixel(await visit.snapshot('signup'), 200, 40), [255, 255, 255]);

    await pressButton(visit, 'left');
    assert.ok(await frame.isHidden());
    visit.errors = visit.errors.filter(error => !error.includes('ERR_FAILED'));
});

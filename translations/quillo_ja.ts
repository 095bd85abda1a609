<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>チャージが完了していません。支払い手続きを終えたかご確認ください（またはサポートにお問い合わせください）。</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>チャージ結果を待っています…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>チャージしました！</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>チャージが完了していません。支払い手続きを終えたかご確認ください（またはサポートにお問い合わせください）。</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>残高 %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>金額を選択</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>現在チャージできる金額はありません。</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>支払い方法</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>先に金額を選んでください。</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>現在ご利用いただける支払い方法はありません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>カート</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>選択したものをカートから削除</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>インストール可能</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>この端末のほかのゲーム</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>選択したものをインストール</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>選択したものをアンインストール</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>ほかのゲームのファイルを削除</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>ストアに接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>まだゲームがありません。</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>カートは空です。</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>カートから削除しました。</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>購入は完了しませんでした。</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>使用量: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>%1 点を選択中</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>国・地域</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>完全版をプレイ可能</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>残高 %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>ストアのトップページを読み込んでいます。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れの方</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>利用規約</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>ストアに接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>このキーワードに一致するお知らせはありません。</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>ストアのお知らせを検索します。</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>News</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>カート</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最低額</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>支援額</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>支援後の残高</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>支払う</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>読者</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>ユーザーIDをコピー</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>残高 %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>ニックネーム</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>チャージ履歴</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID をクリップボードにコピーしました。</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>パスワードの再設定</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>アカウントのメールアドレスを入力してください。新しいパスワードを設定するためのリンクをお送りします。</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>ストアに接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>このページを開けるウェブブラウザが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>「%1」で検索</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>カートに入れる</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>カートに追加済み</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>カートから削除</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>体験版をプレイ</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>ストアに接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>このキーワードに一致するゲームはありません。</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>キーワードを入力して Enter を押してください。</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>完全版</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>タイトル不明</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>まだ何もありません。</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>このメールアドレスのアカウントはすでに存在します。</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>パスワードをもう一度入力</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>空き容量あり</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>空き容量なし</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>体験版をプレイ</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>体験版</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>ほしい物リストから削除</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>ほしい物リストに追加</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>カートから削除</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>カートに入れる</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>%1 で購入</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>コメントを編集</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>コメントを書く</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>高評価</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>低評価</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>ゲームのファイルを開けません。もう一度ダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>支払額</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>購入後の残高</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>対応言語</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>あなたのコメント</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>コメントを書く</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>高評価</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>低評価</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>評価 %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>対応言語：%1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>まだコメントはありません。</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 ほか %2 言語</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>高評価か低評価を選んでください。</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>コメントを送信しました。</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>購入できません。すでにコレクションにあります。</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>カートに追加しました。</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>カートから削除しました。</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>購入しました。</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>ウィッシュリストに追加しました。</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>ウィッシュリストから削除しました。</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>%1 を起動しています</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>作者不明</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>発行元不明</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>残高 %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>%1 をチャージ</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>金額を選択</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>現在チャージできる金額はありません。</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>クレジット、価格</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>支払い方法</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>先に金額を選んでください。</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>現在ご利用いただける支払い方法はありません。</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>待つのをやめる</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>プロフィール画像</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>まだゲームがありません。購入したゲームはここに表示されます。</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>ダウンロードしたゲームを端末から削除しますか？</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>まだゲームがありません</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>ストア</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>マイゲーム</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れの方</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>利用規約</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>自分のIDをコピー</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>チャージ履歴</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID をクリップボードにコピーしました。</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>パスワードの再設定</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>再設定メールを送信</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>パスワード（確認）</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>購入済み</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>体験版</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>体験版をプレイ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>もう一度支援する</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>支援する</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>販売元</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>発売日</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>対応言語</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>残高が価格の %1 に足りません。先にチャージしてください。</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>金額は数字で入力してください。</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>金額が価格の %1 を下回っています。</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>金額が残高を超えています。</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>小数を含まない整数の金額を入力してください。</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>注文を受け付けられませんでした。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>共著者</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*この作品は支援または購入済みです。完全版を遊べます。もう一度支援するには、再支援ボタンから作者を応援できます。</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*この作品を支援または購入すると、完全版を遊べます。</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>完全版を遊ぶ</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>完全版をダウンロード</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>体験版を遊ぶ</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>体験版をダウンロード</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>利用できる言語がありません！</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 ほか %2 言語</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>タイトル不明</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>紹介文はありません</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>お支払い</translation>
    </message>
</context>
</TS>
